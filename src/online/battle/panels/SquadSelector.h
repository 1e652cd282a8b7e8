#pragma once

#include "online/battle/field/BattleLines.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// Who goes behind the cover that the player has tapped: one slot for each member of the squad, with his gun, a
/// shield while he has a cover, and a mark once he is dead.
class SquadSelector : public ui::Panel {
 public:
  SquadSelector(SceneContext& scene, BattleLines& lines)
      : Panel(scene.canvas, "selectorPanel"), scene_(scene), lines_(lines) {}

  /// The member with this id goes behind the chosen cover.
  std::function<void(const std::string& peopleID)> selectPosition = [](const std::string&) {};
  std::function<void()> closeSelector = [] {};

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  ui::Nodes Slot(const BattleLines::Member& member) const;

  /// For each member, whether he is dead and whether he has a cover, as last shown.
  std::vector<std::pair<bool, bool>> State() const;

  SceneContext& scene_;
  BattleLines& lines_;
  std::vector<std::pair<bool, bool>> shown_;
};

}  // namespace dunmere
