#pragma once

#include "online/battle/field/BattleLines.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// What stands on the battlefield itself: the tap marker over each free cover of the player's side, and from the start
/// of the fight over each fighter who neither ran nor fell his health, and for the squad the buttons to stand up and
/// to crouch.
class BattleCanvas : public ui::Panel {
 public:
  BattleCanvas(SceneContext& scene, const Camera& camera, BattleLines& lines)
      : Panel(scene.canvas, "battleCanvas", ui::Level::World), scene_(scene), camera_(camera), lines_(lines) {}

  std::function<void(int fenceID)> openSelector = [](int) {};
  /// Whether the covers may be chosen now, and whether the squad fights.
  bool isPlacing = false;
  bool isFight = false;

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  struct Shown {
    std::vector<bool> freeFences;
    /// Health in whole points, and posture, of each fighter whose health is shown.
    std::vector<std::pair<int, int>> fighters;
    bool isPlacing = false;
    bool isFight = false;

    bool operator==(const Shown&) const = default;
  };

  Shown Now() const;
  ui::Nodes Marker(int fenceID) const;
  ui::Nodes Gauge(const Handle<OnlineBattleSurv>& fighter, bool isSquad) const;

  SceneContext& scene_;
  const Camera& camera_;
  BattleLines& lines_;
  Shown shown_;
};

}  // namespace dunmere
