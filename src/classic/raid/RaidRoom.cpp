#include "classic/raid/RaidRoom.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr int kWallOrder = -200;
constexpr int kFurnitureOrder = -190;
/// Over the room and its furniture, under everybody in it.
constexpr int kLightOrder = -180;
/// Standing pieces stand a little in front of the wall's foot; hanging ones hang from nails at this height.
constexpr float kStandingY = -2.22f;
constexpr float kHangingY = 1.7f;
/// Where the lamp hangs over each wall's room, clear of the pictures on it.
constexpr float kLampX[kWallLooks] = {-0.6f, 0.2f, -0.9f, 0.4f};
constexpr Color kLampLight = Color::Hex(0xffc777);
/// How far the room's corners are dark, as a share of the view's width, and how dark.
constexpr float kCornerReach = 0.3f;
constexpr Color kCornerDark = Color::Hex(0x120e18).Faded(0.55f);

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
      shadow_(world.engine.atlases.Get("classic/room/shadow")),
      lamp_(world.engine.atlases.Get("classic/room/lamp")),
      glow_(world.engine.atlases.Get("outdoors/sky/halo")),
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
    if (!piece.hanging) {
      const float width = sprite.box.Width() / shadow_.box.Width() * 1.2f;
      list.Add(shadow_, Transform::At({piece.x, kStandingY - 0.02f}, 0, {width, 1}), kWhite, kFurnitureOrder);
    }
    list.Add(sprite, Transform::At({piece.x, piece.hanging ? kHangingY : kStandingY}), kWhite, kFurnitureOrder);
  }
  DrawLight(list);
}

// The lamp sways a little and now and then flickers; its light falls on the wall and the floor, while the ends of
// the room, where the zombies come in and the team holds its corner, stay in the dark.
void RaidRoom::DrawLight(DrawList& list) const {
  const float now = world.time.Now();
  const float sway = 1.8f * std::sin(now * 0.8f);
  const float flicker = std::sin(now * 11) * std::sin(now * 2.3f) > 0.9f ? 0.55f : 1.f;
  const Sprite& wall = *walls_[look_.wall];
  const Vec2 hook{kLampX[look_.wall], kWallFoot + wall.box.max.y};
  const Vec2 bulb = hook + lamp_.Point("bulb").Rotated(sway);
  list.Add(glow_, Transform::At(bulb, 0, {6.5f, 5}), kLampLight.Faded(0.45f * flicker), kLightOrder, Blend::Add);
  list.Add(glow_, Transform::At({bulb.x, kWallFoot - 0.9f}, 0, {6.5f, 1.6f}), kLampLight.Faded(0.2f * flicker),
           kLightOrder, Blend::Add);
  list.Add(lamp_, Transform::At(hook, sway), kWhite, kLightOrder);
  list.Add(glow_, Transform::At(bulb, 0, {0.9f, 0.9f}), kLampLight.Faded(0.8f * flicker), kLightOrder, Blend::Add);
  const Rect view = world.camera.Visible();
  const float reach = view.Width() * kCornerReach;
  const Color clear = kCornerDark.Faded(0);
  list.AddQuad(nullptr,
               {{{{view.min.x, view.min.y}, kCornerDark, {}},
                 {{view.min.x + reach, view.min.y}, clear, {}},
                 {{view.min.x + reach, view.max.y}, clear, {}},
                 {{view.min.x, view.max.y}, kCornerDark, {}}}},
               kLightOrder);
  list.AddQuad(nullptr,
               {{{{view.max.x - reach, view.min.y}, clear, {}},
                 {{view.max.x, view.min.y}, kCornerDark, {}},
                 {{view.max.x, view.max.y}, kCornerDark, {}},
                 {{view.max.x - reach, view.max.y}, clear, {}}}},
               kLightOrder);
}

}  // namespace dunmere::classic
