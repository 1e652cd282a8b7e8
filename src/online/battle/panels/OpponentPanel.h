#pragma once

#include "online/outing/opponents/OpponentRules.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The three bases that the squad may fight: each player's flag, nick and the strength of the team that waits.
class OpponentPanel : public ui::Panel {
 public:
  explicit OpponentPanel(SceneContext& scene) : Panel(scene.canvas, "oppoPanel"), scene_(scene) {}

  std::function<void(int oppoID)> chooseOpponent = [](int) {};

  /// Open with a busy mark where the bases will stand, while they load.
  void ShowLoading();
  /// The bases ease in where the busy mark was; a panel that opens with them shows them at once.
  void ShowOpponents(const std::vector<Opponent>* opponents);

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Slot(int index) const;

  SceneContext& scene_;
  const std::vector<Opponent>* opponents_ = nullptr;
  bool isLoading_ = false;
  bool easesIn_ = false;
};

}  // namespace dunmere
