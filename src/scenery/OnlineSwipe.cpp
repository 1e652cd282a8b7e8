#include "scenery/OnlineSwipe.h"

#include "engine/world/World.h"

namespace dunmere {
namespace {

constexpr float kShakeDecayPerFrame = 0.01f;

}  // namespace

float OnlineSwipe::ConfinedCentre(float wanted, float low, float high, float halfView) {
  return high - low <= 2 * halfView ? (low + high) / 2 : std::clamp(wanted, low + halfView, high - halfView);
}

Vec2 OnlineSwipe::Confined(Vec2 wanted) const {
  return {ConfinedCentre(wanted.x, leftBound, rightBound, world.camera.HalfWidth()), world.camera.position.y};
}

void OnlineSwipe::AlignRight(float x) {
  Camera& camera = world.camera;
  camera.position = Confined({x - camera.HalfWidth(), camera.position.y});
  originalPos_.x = camera.position.x;
}

void OnlineSwipe::DoShake(float intensity) {
  if (isShaking_) return;
  originalPos_ = world.camera.position;
  shakeTime_ = intensity;
  isShaking_ = true;
}

void OnlineSwipe::OnLateUpdate() {
  if (!isEnabled || !world.pointer.isHeld) origin_.reset();
  if (!isEnabled) return;
  Drag();
  if (isShaking_) Shake();
  world.engine.audio.SetListenerX(world.camera.position.x);
}

void OnlineSwipe::Drag() {
  Vec2 wanted = world.camera.position;
  if (world.pointer.isHeld) {
    if (!origin_) origin_ = world.PointerPosition();
    wanted += *origin_ - world.PointerPosition();
  }
  // Also with no drag, since the window may have changed.
  world.camera.position = Confined(wanted);
}

void OnlineSwipe::Shake() {
  isShaking_ = shakeTime_ > 0;
  world.camera.position = originalPos_;
  if (!isShaking_) return;
  world.camera.position += world.engine.decoration.InsideUnitSphere() * shakeTime_;
  shakeTime_ -= kShakeDecayPerFrame;
}

}  // namespace dunmere
