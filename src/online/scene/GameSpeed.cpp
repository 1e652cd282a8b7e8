#include "online/scene/GameSpeed.h"

namespace dunmere {
namespace {

constexpr int kTopSpeed = 4;
constexpr float kSlowScale = 0.5f;
constexpr int kSlowSteps = 10;
constexpr int kFramesPerRisingStep = 3;

}  // namespace

void GameSpeed::ChangeSpeed() {
  if (InSlowMo() || engine_.time.scale == 0) return;
  chosen_ = chosen_ == kTopSpeed ? 1 : 2 * chosen_;
  SetScale(static_cast<float>(chosen_));
}

void GameSpeed::DefaultSpeed() {
  slowMotion_.Stop();
  chosen_ = 1;
  SetScale(1);
}

void GameSpeed::Freeze() {
  slowMotion_.Stop();
  engine_.time.scale = 0;
}

void GameSpeed::SlowMotion() {
  // A shot that lands in the frame of a pause must not set time going.
  if (!InSlowMo() && engine_.time.scale > 0) slowMotion_ = routines_.Run(SlowMotionProcess());
}

Routine GameSpeed::SlowMotionProcess() {
  const float before = std::exchange(engine_.time.scale, kSlowScale);
  for (int step = kSlowSteps - 1; step >= 0; --step) {
    co_await Frames(1);
    SetScale(kSlowScale * static_cast<float>(step) / kSlowSteps);
  }
  for (int step = 1; step <= kSlowSteps; ++step) {
    co_await Frames(kFramesPerRisingStep);
    SetScale(before * static_cast<float>(step) / kSlowSteps);
  }
}

void GameSpeed::SetScale(float scale) {
  engine_.time.scale = scale;
  engine_.audio.SetAllPitches(0.5f * scale + 0.5f);
}

}  // namespace dunmere
