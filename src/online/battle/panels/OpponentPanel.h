#pragma once

#include "online/outing/opponents/OpponentRules.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The three bases that the squad may fight: each player's flag, nick and the strength of the team that waits.
class OpponentPanel : public ui::Panel {
 public:
  explicit OpponentPanel(SceneContext& scene) : Panel(scene.canvas, "oppoPanel"), scene_(scene) {}

  std::function<void(int oppoID)> chooseOpponent = [](int) {};

  void ShowOpponents(const std::vector<Opponent>* opponents);

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Slot(int index) const;

  SceneContext& scene_;
  const std::vector<Opponent>* opponents_ = nullptr;
};

}  // namespace dunmere
