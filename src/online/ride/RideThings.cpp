#include "online/ride/RideThings.h"

#include "engine/draw/DrawList.h"
#include "engine/world/World.h"
#include "online/ride/RideLayers.h"

namespace dunmere {
namespace {

constexpr Vec2 kBoxSize{0.7f, 0.7f};
/// Beyond the view on either side by this many widths of it, a crate at rest is held.
constexpr float kHeldBeyondViews = 1;
constexpr float kRestSpeed = 0.01f;

}  // namespace

RideBox::RideBox(World& world, std::string_view picture)
    : Object(world),
      body(*this, {.motion = Motion::Dynamic,
                   .layer = kBoxLayer,
                   .touches = kRoadLayer | kCarLayer | kBoxLayer | kDebrisLayer,
                   .size = kBoxSize,
                   .canRotate = true,
                   .density = 1.2f,
                   .friction = 0.6f}),
      sprite_(world.engine.atlases.Get(picture)) {}

void RideBox::OnUpdate() {
  const Rect view = world.camera.Visible();
  const float margin = view.Width() * kHeldBeyondViews;
  const float x = Position().x;
  const bool isFar = x < view.min.x - margin || x > view.max.x + margin;
  if (isHeld_ && !isFar) {
    isHeld_ = false;
    body.SetMotion(Motion::Dynamic);
  } else if (!isHeld_ && isFar && body.Velocity().Length() < kRestSpeed) {
    isHeld_ = true;
    body.SetMotion(Motion::Static);
  }
}

void RideBox::OnDraw(DrawList& list) const { list.Add(sprite_, ToWorld(), kWhite, kBoxOrder); }

RideFinish::RideFinish(World& world)
    : Object(world),
      body_(*this, {.layer = kRoadLayer, .size = {0.3f, 12}, .isSensor = true}),
      flag_(world.engine.atlases.Get("ride/finish")) {}

void RideFinish::OnDraw(DrawList& list) const { list.Add(flag_, ToWorld(), kWhite, kRoadOrder + 1); }

}  // namespace dunmere
