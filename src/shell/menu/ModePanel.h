/*
 * Declares the panel that offers the three modes; it owns a picture for each.
 */
#pragma once

#include "shell/menu/Diorama.h"
#include "shell/menu/MenuContext.h"
#include "ui/widgets/Box.h"

namespace dunmere {

/// The three ways to play, side by side.
class ModePanel : public ui::Panel {
 public:
  ModePanel(MenuContext& menu, ui::Panel& charPanel);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  // Both Layout and StartGame rely on this, so that the button's state and its action agree.
  bool NeedsCharacter() const;
  void StartGame();
  ui::Box LevelBadgeRow() const;

  MenuContext& menu_;
  ui::Panel& charPanel_;
  Diorama offline_;
  Diorama online_;
  Diorama classic_;
};

}  // namespace dunmere
