/*
 * Moves the world's camera once a frame: it follows a drag, glides home or to an area, shakes, and
 * keeps the view inside its bounds. The public calls mostly set a target or a flag that
 * `OnLateUpdate` then works through, but `AlignRight` and `Zoom` move the camera at once. The
 * shake comes last, because it sets the camera back to `originalPos_` and so overrides the other
 * moves. Whatever places the camera for good must therefore update `originalPos_` too.
 */
#include "scenery/OnlineSwipe.h"

#include <utility>

#include "engine/world/World.h"

namespace dunmere {
namespace {

constexpr float kShakeDecayPerFrame = 0.01f;
/// The share of the way home that the view glides in a frame, and the least step, in world units.
constexpr float kGlideShare = 0.08f;
constexpr float kGlideLeast = 0.05f;
/// The share of the way to a new size that the view eases in a frame, and how near is there.
constexpr float kZoomShare = 0.1f;
constexpr float kZoomNear = 0.002f;

}  // namespace

// With bounds of -16 and 16, a half view of 9 lets the centre go from -7 to 7, and one of 20 is
// held at 0. The first case also keeps `std::clamp` from getting a low limit above its high one.
float OnlineSwipe::ConfinedCentre(float wanted, float low, float high, float halfView) {
  return high - low <= 2 * halfView ? (low + high) / 2 : std::clamp(wanted, low + halfView, high - halfView);
}

// Without heights the camera keeps its own y, whatever y is wanted.
Vec2 OnlineSwipe::Confined(Vec2 wanted) const {
  const Camera& camera = world.camera;
  const float y =
      heights ? ConfinedCentre(wanted.y, heights->bottom, heights->top, camera.orthographicSize) : camera.position.y;
  return {ConfinedCentre(wanted.x, leftBound, rightBound, camera.HalfWidth()), y};
}

void OnlineSwipe::AlignRight(float x) {
  Camera& camera = world.camera;
  camera.position = Confined({x - camera.HalfWidth(), camera.position.y});
  originalPos_.x = camera.position.x;
  // Kept as asked, not as confined: `Glide` confines it afresh, since the bounds or the view's
  // width may have changed by then.
  homeRight_ = x;
  isGliding_ = false;
}

// Takes one step a call, so call it every frame until the size is reached. From 5 towards 4 the
// first call gives 4.9, and the last 0.002 is jumped.
void OnlineSwipe::Zoom(float halfHeight, float centreY, bool isAtOnce) {
  if (isShaking_) return;
  Camera& camera = world.camera;
  // Taken before the size changes, since the half-width changes with it.
  const float right = camera.position.x + camera.HalfWidth();
  const auto eased = [isAtOnce](float from, float to) {
    return isAtOnce || std::abs(to - from) < kZoomNear ? to : Lerp(from, to, kZoomShare);
  };
  camera.orthographicSize = eased(camera.orthographicSize, halfHeight);
  camera.position.y = eased(camera.position.y, centreY);
  camera.position = Confined({right - camera.HalfWidth(), camera.position.y});
  originalPos_ = camera.position;
}

void OnlineSwipe::GlideHome() { isGliding_ = true; }

void OnlineSwipe::Reveal(const Rect& area) {
  const Camera& camera = world.camera;
  const Vec2 half{camera.HalfWidth(), camera.orthographicSize};
  if (Rect{camera.position - half, camera.position + half}.Contains(area)) return;
  revealing_ = area.Centre();
  isGliding_ = false;
}

void OnlineSwipe::KeepRightEdge() {
  Camera& camera = world.camera;
  const Vec2 screen = camera.ScreenSize();
  // Returns before `lastScreen_` is touched, so the last real shape is still there to compare
  // with.
  if (screen.x <= 0 || screen.y <= 0) return;
  const Vec2 before = std::exchange(lastScreen_, screen);
  const float halfWidthBefore = before.y > 0 ? camera.orthographicSize * before.x / before.y : camera.HalfWidth();
  // A window of another shape, such as the real one after the first frames, keeps the view's right edge.
  if (before != Vec2{} && before != screen) {
    // At a half-height of 5, going from 1600x900 to 1200x900 narrows the half-width from 8.89 to
    // 6.67, so the centre moves 2.22 to the right.
    camera.position.x += halfWidthBefore - camera.HalfWidth();
    originalPos_.x = camera.position.x;
  }
}

void OnlineSwipe::DoShake(float intensity) {
  if (isShaking_) return;
  originalPos_ = world.camera.position;
  shakeTime_ = intensity;
  isShaking_ = true;
}

void OnlineSwipe::OnLateUpdate() {
  // Also when the window has changed.
  KeepRightEdge();
  // Forgotten while disabled too, so that a pointer still held when dragging comes back takes a
  // new hold and the view doesn't jump.
  if (!isEnabled || !world.pointer.isHeld) origin_.reset();
  if (!isEnabled) return;
  idleSeconds_ = world.pointer.isHeld ? 0 : idleSeconds_ + Time::kFrameSeconds;
  if (world.pointer.isHeld) {
    isGliding_ = false;
    revealing_.reset();
  }
  if (homeAfterIdle && idleSeconds_ >= *homeAfterIdle && !world.pointer.isHeld) isGliding_ = true;
  Drag();
  if (isGliding_ && !isShaking_) Glide();
  if (revealing_ && !isShaking_) GlideToReveal();
  if (isShaking_) Shake();
  world.engine.audio.SetListenerX(world.camera.position.x);
}

void OnlineSwipe::Drag() {
  Vec2 wanted = world.camera.position;
  if (world.pointer.isHeld) {
    if (!origin_) origin_ = world.PointerPosition();
    // If the pointer took hold at x 3 and is now over 2, the camera moves by 1, which brings 3
    // back under it.
    wanted += *origin_ - world.PointerPosition();
  }
  // Also with no drag, since the window may have changed.
  world.camera.position = Confined(wanted);
}

void OnlineSwipe::Glide() {
  Camera& camera = world.camera;
  const float home = Confined({homeRight_ - camera.HalfWidth(), camera.position.y}).x;
  // From 10 units away the step is 0.05 + 0.8 = 0.85. The fixed part lets the glide arrive, where
  // a share alone would only come ever nearer.
  camera.position.x =
      MoveTowards(camera.position.x, home, kGlideLeast + std::abs(home - camera.position.x) * kGlideShare);
  isGliding_ = camera.position.x != home;
}

void OnlineSwipe::GlideToReveal() {
  Camera& camera = world.camera;
  const Vec2 wanted = Confined(*revealing_);
  const Vec2 way = wanted - camera.position;
  const float step = kGlideLeast + way.Length() * kGlideShare;
  // Lands exactly on the target once within a step, which the test below relies on. It also avoids
  // dividing by a length of 0.
  camera.position = way.Length() <= step ? wanted : camera.position + way * (step / way.Length());
  if (camera.position == wanted) revealing_.reset();
}

void OnlineSwipe::Shake() {
  isShaking_ = shakeTime_ > 0;
  // Each offset starts from the resting place, so they don't add up, and the last call leaves the
  // camera exactly there.
  world.camera.position = originalPos_;
  if (!isShaking_) return;
  world.camera.position += world.engine.decoration.InsideUnitSphere() * shakeTime_;
  shakeTime_ -= kShakeDecayPerFrame;
}

}  // namespace dunmere
