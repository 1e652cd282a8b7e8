#include "online/ride/RideThings.h"

#include "engine/draw/DrawList.h"
#include "engine/world/World.h"
#include "online/ride/RideLayers.h"

namespace dunmere {
namespace {

constexpr Vec2 kBoxSize{0.7f, 0.7f};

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

void RideBox::OnDraw(DrawList& list) const { list.Add(sprite_, ToWorld(), kWhite, kBoxOrder); }

RideFinish::RideFinish(World& world)
    : Object(world),
      body_(*this, {.layer = kRoadLayer, .size = {0.3f, 12}, .isSensor = true}),
      flag_(world.engine.atlases.Get("ride/finish")) {}

void RideFinish::OnDraw(DrawList& list) const { list.Add(flag_, ToWorld(), kWhite, kRoadOrder + 1); }

}  // namespace dunmere
