#include "classic/raid/RaidRoom.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr int kWallOrder = -200;
constexpr int kFurnitureOrder = -190;
/// Standing pieces stand a little in front of the wall's foot; hanging ones hang from nails at this height.
constexpr float kStandingY = -2.22f;
constexpr float kHangingY = 1.7f;

std::vector<const Sprite*> Pictures(Atlases& atlases, std::string_view name, int count) {
  std::vector<const Sprite*> sprites;
  for (int i = 1; i <= count; ++i) sprites.push_back(&atlases.Get(fmt::format("classic/room/{}{}", name, i)));
  return sprites;
}

}  // namespace

RaidRoom::RaidRoom(World& world)
    : Object(world),
      ground_(world.engine.atlases.Get("classic/map/ground")),
      ceiling_(world.engine.atlases.Get("classic/room/ceiling")),
      floors_(Pictures(world.engine.atlases, "floor", kFloorLooks)),
      walls_(Pictures(world.engine.atlases, "wall", kWallLooks)),
      standing_(Pictures(world.engine.atlases, "down", kStandingLooks)),
      hanging_(Pictures(world.engine.atlases, "top", kHangingLooks)) {}

void RaidRoom::Furnish(const RoomLook& look) {
  look_ = look;
  isInside_ = true;
}

// The ground covers the whole view, whatever its shape.
void RaidRoom::DrawGround(DrawList& list) const {
  const Camera& camera = world.camera;
  const Vec2 view{camera.HalfWidth() * 2, camera.orthographicSize * 2};
  const float scale = std::max(view.x / ground_.box.Width(), view.y / ground_.box.Height());
  list.Add(ground_, Transform::At(camera.position, 0, {scale, scale}), kWhite, kWallOrder);
}

void RaidRoom::OnDraw(DrawList& list) const {
  if (!isInside_) return DrawGround(list);
  const Sprite& wall = *walls_[look_.wall];
  list.Add(wall, Transform::At({0, kWallFoot}), kWhite, kWallOrder);
  // Out of sight in a wide window; a squarer one, which sees higher, sees the beams over the wall.
  list.Add(ceiling_, Transform::At({0, kWallFoot + wall.box.max.y}), kWhite, kWallOrder);
  list.Add(*floors_[look_.floor], Transform::At({0, kWallFoot}), kWhite, kWallOrder);
  for (const FurniturePiece& piece : look_.pieces) {
    const Sprite& sprite = piece.hanging ? *hanging_[piece.look] : *standing_[piece.look];
    list.Add(sprite, Transform::At({piece.x, piece.hanging ? kHangingY : kStandingY}), kWhite, kFurnitureOrder);
  }
}

}  // namespace dunmere::classic
