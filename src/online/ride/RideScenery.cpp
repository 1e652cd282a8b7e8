/*
 * Draws what surrounds the road and moves the camera along it. RideCamera steers the world's
 * shared camera, following the car in fixed updates and sizing or shaking the view in ordinary
 * ones; the backdrop and the parallax layers read that camera to place themselves. The house
 * stands still in the world and is drawn from the choices in its RideHouseLook. A shake takes the
 * camera over: following and sizing both wait until it ends.
 */
#include "online/ride/RideScenery.h"

#include <algorithm>

#include "core/Math.h"
#include "core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/world/World.h"
#include "online/ride/RideLayers.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

// Above the ride's own orders, which end at 60 with kCarEffectOrder, so the black covers them too.
constexpr float kFadeOrder = 140;
constexpr float kHorizonY = -3.7f;
constexpr int kRooms = 8;
constexpr int kLootPerRoom = 3;
/// The windows of the house's two floors, from its pivot at the end wall's foot, ground floor first.
constexpr Vec2 kWindows[kRooms] = {{-8.1f, 1.25f}, {-6.6f, 1.25f}, {-3.3f, 1.25f}, {-1.8f, 1.25f},
                                   {-8.1f, 3.35f}, {-6.6f, 3.35f}, {-3.3f, 3.35f}, {-1.8f, 3.35f}};
constexpr float kLootGap = 0.32f;
constexpr std::string_view kLootPictures[] = {"icons/food",    "icons/water",   "icons/bullets", "icons/medkits",
                                              "icons/wood",    "icons/stone",   "icons/metal",   "icons/details",
                                              "icons/rprkits", "icons/tickets", "icons/fuel"};
constexpr float kLootScale = 0.0045f;
/// The view on a wide window, and the least of the road that any window shows to either side of its middle.
constexpr float kViewHalfHeight = 4.2f;
constexpr float kViewBottom = -6.3f;
constexpr float kLeastHalfWidth = 6.5f;
/// Of what a taller window adds, the share that goes under the road, where the pedals are.
constexpr float kAddedBelow = 0.35f;

}  // namespace

RideBackdrop::RideBackdrop(World& world) : Object(world), sky_(world.engine.atlases) {
  world.engine.atlases.Preload("outdoors");
}

void RideBackdrop::OnDraw(DrawList& list) const {
  const Rect view = world.camera.Visible().Grown(0.05f);
  const Sky::Moment moment{SkyColors::At(kRideDaylight, 0), kRideDaylight, 0, world.time.Now(), true};
  DrawAtDepth(list, view, {}, 0, [&](const Rect& sky) { sky_.Draw(list, sky, moment); });
  // Under the hills, where a valley of the road shows what lies below the horizon.
  if (view.min.y < kHorizonY) {
    list.AddRect({view.min, {view.max.x, kHorizonY}}, moment.colors.woods.Shaded(0.8f), kLandOrder);
  }
  if (block > 0) list.AddRect(view, kBlack.Faded(block), static_cast<int>(kFadeOrder));
}

ParallaxRide::ParallaxRide(World& world, const StripPlan& plan, float parallaxEffect, Color color)
    : Object(world), parallaxEffect(parallaxEffect), strip_(world.engine.atlases, plan), color_(color) {
  length_ = plan.period / 3;
}

// The x set before the start becomes the layer's origin; from then on OnUpdate overwrites
// position.x.
void ParallaxRide::OnStart() { startPos_ = position.x; }

void ParallaxRide::OnUpdate() {
  const float camera = world.camera.position.x;
  position.x = startPos_ + camera * parallaxEffect;
  // How far the camera has moved past the layer: at an effect of 0.9, a camera at 100 has shifted
  // the layer by 90 and passed it by 10.
  const float t = camera * (1 - parallaxEffect);
  if (t > startPos_ + length_) startPos_ += length_;
  if (t < startPos_ - length_) startPos_ -= length_;
}

void ParallaxRide::OnDraw(DrawList& list) const {
  const Transform world = list.view;
  const Rect view = this->world.camera.Visible();
  // The strip draws in its own coordinates, so the visible rectangle below is moved back by the
  // same shift; the two must change together.
  list.view = world * Transform::At({position.x, 0});
  strip_.Draw(list, {view.min - Vec2{position.x, 0}, view.max - Vec2{position.x, 0}}, color_, kLandOrder);
  // The list is shared with whatever draws next, so its view must be put back.
  list.view = world;
}

RideHouse::RideHouse(World& world, const RideHouseLook& look)
    : Object(world),
      front_(world.engine.atlases.Get("ride/house")),
      window_(world.engine.atlases.Get("ride/window_lit")),
      look_(look) {
  for (size_t spot = 0; spot < look_.loot.size(); ++spot) {
    // Hidden spots get a picture too, so that loot_ and look_.loot share an index. Picking here
    // rather than in OnDraw keeps each picture the same from frame to frame.
    loot_.push_back(&world.engine.atlases.Get(world.engine.decoration.Pick(kLootPictures)));
  }
}

void RideHouse::OnDraw(DrawList& list) const {
  const Transform place = ToWorld();
  list.Add(front_, place, kWhite, kHouseOrder);
  for (int room = 0; room < look_.rooms && room < kRooms; ++room) {
    list.Add(window_, place * Transform::At(kWindows[room]), kWhite, kHouseOrder + 1);
    for (int spot = 0; spot < kLootPerRoom; ++spot) {
      const size_t index = static_cast<size_t>(room * kLootPerRoom + spot);
      if (!look_.loot[index]) continue;
      const Vec2 at = kWindows[room] + Vec2{kLootGap * static_cast<float>(spot - 1), -0.22f};
      list.Add(*loot_[index], place * Transform::At(at, 0, {kLootScale * 100, kLootScale * 100}), kWhite,
               kHouseOrder + 2);
    }
  }
}

void RideCamera::OnFixedUpdate() {
  const Object* followed = car.Get();
  if (isShaking_ || !followed) return;
  Camera& camera = world.camera;
  const float low = startX_ + 3 * camOffset;
  // With the finish at 90 and the other defaults, the view's centre stays between -11 and 84. On a
  // very short road max keeps this from falling below low, which std::clamp requires.
  const float high = std::max(low, finalX_ - 3 * camOffset);
  const float target = std::clamp(followed->Position().x + camOffset, low, high);
  camera.position.x = Lerp(camera.position.x, target, std::clamp(4 * Physics::kStepSeconds, 0.f, 1.f));
}

void RideCamera::Fit() {
  Camera& camera = world.camera;
  const Vec2 screen = camera.ScreenSize();
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const float halfHeight = std::max(kViewHalfHeight, kLeastHalfWidth / aspect);
  camera.orthographicSize = halfHeight;
  // At an aspect of 1 the half height is 6.5 instead of 4.2, which adds 4.6 in all. Of that 1.61
  // goes below, so the bottom is at -7.91 and the centre at -1.41.
  camera.position.y = kViewBottom - 2 * (halfHeight - kViewHalfHeight) * kAddedBelow + halfHeight;
}

void RideCamera::OnUpdate() {
  if (!isShaking_) return Fit();
  Camera& camera = world.camera;
  // The remaining time is also the strength. It falls by 0.01 an update, so an intencity of 0.5
  // lasts about 50 updates and fades out on the way.
  if (shakeTime_ > 0) {
    camera.position = camera.position + world.engine.decoration.InsideUnitSphere() * shakeTime_;
    shakeTime_ -= shakeStep_;
    return;
  }
  camera.position = originalPos_;
  isShaking_ = false;
}

void RideCamera::DoShake(float intencity) {
  // A second shake would store an already displaced position in originalPos_, and the view would
  // return to the wrong place.
  if (isShaking_) return;
  isShaking_ = true;
  originalPos_ = world.camera.position;
  shakeStep_ = 0.01f;
  shakeTime_ = intencity;
}

}  // namespace dunmere
