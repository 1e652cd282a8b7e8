#pragma once

#include "online/economy/quest/Illustration.h"
#include "online/scene/Ratings.h"
#include "online/scene/SceneContext.h"
#include "online/scene/ending/EndingRules.h"

namespace dunmere {

/// The end of the epidemic: the score, and a base that starts again.
class FinalPanel : public ui::Panel {
 public:
  explicit FinalPanel(SceneContext& scene)
      : Panel(scene.canvas, "globalFinalPanel"), scene_(scene), ratings_(scene.carrier.cloud) {}

  /// Online the panel opens only once the rating has been raised; a failure before that leaves the base as it is.
  void GlobalFinalYes();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { picture_->Advance(Time::kFrameSeconds); }
  float Dimming() const override { return 0.8f; }

 private:
  Routine SaveRatingAndData();
  void Win();

  SceneContext& scene_;
  Ratings ratings_;
  RoutineHandle rating_;
  std::optional<Illustration> picture_;
  GameResult result_;
  int score_ = 0;
  bool isHighscore_ = false;
};

}  // namespace dunmere
