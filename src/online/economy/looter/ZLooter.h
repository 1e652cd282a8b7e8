#pragma once

#include "figures/ZombieFigure.h"
#include "online/economy/looter/LooterAwardPanel.h"
#include "online/scene/QuestionPanel.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The zombie with the sack, who peeks over the bottom of the screen at night. He blocks only where he stands.
class ZLooter : public ui::Panel {
 public:
  explicit ZLooter(SceneContext& scene);

  /// He comes now and then for as long as it is night.
  void SetNight(bool isNight);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { figure_->Advance(Time::kFrameSeconds); }

 private:
  Routine Haunt();
  void ZLooterTimer();
  void ZLooterShow();
  void ZLooterClick();
  Routine ZLooterUpDown();
  Routine ZLooterDown();
  Routine MoveTo(float risen);
  Routine Linger(int leastFrames, int mostFrames);
  void DrawLooter(DrawList& list, const Rect& rect) const;

  SceneContext& scene_;
  LooterAwardPanel award_;
  QuestionPanel offer_;
  RewardReceiver reward_;
  std::optional<ZombieFigure> figure_;
  RoutineHandle haunt_;
  RoutineHandle upDown_;
  float timetoZLooter_ = 0;
  float zlooterScale_ = 1;
  /// From the middle of the screen.
  float x_ = 0;
  /// 0 below the screen's edge, 1 at his highest.
  float risen_ = 0;
  bool zlooterClicked_ = false;
};

}  // namespace dunmere
