#include "online/battle/field/BattleView.h"

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "scenery/Backdrop.h"

namespace dunmere {
namespace {

constexpr float kShakeFade = 0.01f;
/// The share of what a tall window shows beyond the outdoor height that goes below the field, as ground in front of
/// it, so that the fight stands nearer the middle of the screen than under a wall of sky.
constexpr float kGroundShare = 0.3f;

}  // namespace

BattleView::BattleView(World& world, float fieldHalfWidth, float bottom)
    : Object(world), fieldHalfWidth_(fieldHalfWidth), bottom_(bottom) {
  Fit();
}

void BattleView::DoShake(float intensity) {
  if (isShaking_) return;
  shakeTime_ = intensity;
  isShaking_ = true;
}

void BattleView::Fit() {
  Camera& camera = world.camera;
  const Vec2 screen = camera.ScreenSize();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // The outdoor height on a wide window; taller where the field would not fit across; lower where the view would
  // reach the fighters waiting beyond its edges.
  float halfHeight = std::max(kOutdoorHalfHeight, fieldHalfWidth_ / aspect);
  halfHeight = std::min(halfHeight, kWidestHalfView / aspect);
  camera.orthographicSize = halfHeight;
  const float ground = kGroundShare * 2 * std::max(halfHeight - kOutdoorHalfHeight, 0.f);
  camera.position = {0, bottom_ - ground + halfHeight};
}

void BattleView::OnLateUpdate() {
  Fit();
  if (!isShaking_) return;
  if (shakeTime_ <= 0) {
    isShaking_ = false;
    return;
  }
  world.camera.position += world.engine.decoration.InsideUnitSphere() * shakeTime_;
  shakeTime_ -= kShakeFade;
}

}  // namespace dunmere
