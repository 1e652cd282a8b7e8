#pragma once

#include "online/scene/QuestionPanel.h"
#include "online/scene/SceneContext.h"
#include "online/scene/ending/EndingRules.h"

namespace dunmere {

/// What follows the last survivor's death: the second chance, or the end of the game. Both lead home.
class GameOverPanel : public ui::Panel {
 public:
  explicit GameOverPanel(SceneContext& scene);

  /// Whether the online game's panel ends with the score, as the offline game's always does.
  bool scoresOnline = true;

  /// Takes the copy that a second chance goes back to.
  void RememberBase() { clvrjson_ = scene_.kvmrjson; }
  /// Stop the fight first: the record is about to be replaced.
  void EveryoneDied();

 protected:
  ui::Nodes Layout() override;
  float Dimming() const override { return 0.75f; }

 private:
  void AskSecondChance();
  void SecondChanceYes();
  void GameOver();

  SceneContext& scene_;
  KVMRJSON clvrjson_;
  GameResult result_;
  bool isHighscore_ = false;
  QuestionPanel secondChancePanel_;
};

}  // namespace dunmere
