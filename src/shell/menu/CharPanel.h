#pragma once

#include "figures/SurvivorFigure.h"
#include "shell/menu/MenuContext.h"
#include "shell/menu/MenuRules.h"
#include "ui/widgets/Box.h"

namespace dunmere {

/// Where the classic game's player gets a name and a look.
class CharPanel : public ui::Panel {
 public:
  explicit CharPanel(MenuContext& menu) : Panel(menu.carrier.canvas, "charPanel"), menu_(menu) {}

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  ui::Box Preview() const;
  /// Its buttons are named after `height`: "UpLeft", "UpRight".
  ui::Box LookRow(const std::string& height, std::string code, int& look, std::string BodyParts::* part);
  BodyParts Look() const;
  void RandomData();
  void CharComplete();

  MenuContext& menu_;
  Character character_;
  /// Made anew after each change of look.
  std::optional<SurvivorFigure> figure_;
};

}  // namespace dunmere
