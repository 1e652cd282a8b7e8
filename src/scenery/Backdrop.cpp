#include "scenery/Backdrop.h"

#include "engine/world/World.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

constexpr int kFadeSteps = 50;
constexpr float kFadeStepSeconds = 0.02f;
/// Beyond the view's edges, against rounding.
constexpr float kBleed = 0.05f;
/// How much a tall view may grow the distance, so that the moon and the clouds stay in scale with the city.
constexpr float kMostGrowth = 2;

}  // namespace

Backdrop::Backdrop(World& world) : Object(world), sky_(world.engine.atlases), landscape_(world.engine.atlases) {
  world.engine.atlases.Preload("outdoors");
}

void Backdrop::SetNight(bool night) {
  isNight = night;
  daylight = night ? 0 : 1;
}

Routine Backdrop::Fade(bool toNight) {
  isNight = toNight;
  const float from = daylight;
  // A fade the other way takes over.
  for (int step = 1; step <= kFadeSteps && isNight == toNight; ++step) {
    daylight = Lerp(toNight ? 0.f : 1.f, from, static_cast<float>(kFadeSteps - step) / kFadeSteps);
    co_await Seconds(kFadeStepSeconds);
  }
}

void Backdrop::Flash(float seconds) {
  flashUntil_ = world.time.RealNow() + seconds;
  flashAcross_ = world.engine.decoration.Range(0.1f, 0.9f);
}

bool Backdrop::IsFlashing() const { return world.time.RealNow() < flashUntil_; }

SkyColors Backdrop::Colors() const {
  const SkyColors colors = SkyColors::At(daylight, overcast);
  return IsFlashing() ? colors.Flashed() : colors;
}

void Backdrop::OnDraw(DrawList& list) const {
  const Rect view = world.camera.Visible().Grown(kBleed);
  const Sky::Moment moment{Colors(), daylight, overcast, world.time.Now(), hasMoon};
  const Camera& camera = world.camera;
  // A view taller than the outdoor one shows more sky rather than a larger one.
  Depth depth;
  if (hasDepth) {
    depth = {.zoom = std::min(camera.orthographicSize / kOutdoorHalfHeight, 1.f),
             .pivot = {camera.position.x, camera.position.y - camera.orthographicSize}};
  } else if (growsTall && camera.orthographicSize > kOutdoorHalfHeight) {
    depth = {.zoom = std::min(camera.orthographicSize / kOutdoorHalfHeight, kMostGrowth),
             .pivot = {camera.position.x, kRoadY}};
  }
  DrawList& behind = behind_.Begin(list);
  DrawAtDepth(behind, view, depth, 0, [&](const Rect& sky) {
    sky_.Draw(behind, sky, moment);
    if (IsFlashing()) sky_.DrawLightning(behind, sky, flashAcross_);
  });
  landscape_.DrawBehind(behind, view, moment.colors, moment.seconds, depth);
  behind_.End(list, kSkyOrder);
  if (hasForeground) landscape_.DrawInFront(list, view, moment.colors, depth);
}

}  // namespace dunmere
