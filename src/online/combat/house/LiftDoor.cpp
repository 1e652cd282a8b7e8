/*
 * Plays the doors' part of a ride with timers; the rider is not moved here. Ride throws this door
 * open and OnUpdate slides it shut, while the partner opens by its own OnUpdate once its
 * `openUntil_` is set.
 */
#include "online/combat/house/LiftDoor.h"

#include "engine/world/World.h"
#include "online/combat/house/HouseDrawing.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

constexpr Vec2 kDoorSize{0.6f, 0.9f};
constexpr float kSlideSeconds = 0.25f;
constexpr float kCallSeconds = 0.2f;
constexpr float kArrivalSeconds = 0.7f;

}  // namespace

LiftDoor::LiftDoor(World& world, const House& house, Layers layer, Vec2 at)
    : Object(world),
      house_(house),
      body_(*this, {.layer = layer, .touches = 0, .size = kDoorSize, .isSensor = true}),
      sound_(world.engine.audio, world.engine.audio.effects) {
  position = at;
}

void LiftDoor::Ride() {
  opening_ = 1;
  RunAfter(kCallSeconds, [this] {
    // For a ride at 0 seconds, this door is shut by 0.25. The other starts to open at 0.2, is wide
    // open at 0.45, starts to close at 0.9 and is shut at 1.15.
    if (otherEnd) otherEnd->openUntil_ = world.time.Now() + kArrivalSeconds;
  });
  sound_.x = Position().x;
  if (!sound_.IsSounding()) sound_.PlayOneShot("house/lift");
}

void LiftDoor::OnUpdate() {
  opening_ = MoveTowards(opening_, world.time.Now() < openUntil_ ? 1 : 0, world.time.Delta() / kSlideSeconds);
}

void LiftDoor::OnDraw(DrawList& list) const {
  // The door's position is at a figure's centre, so the standing height is taken off to reach the
  // floor. It stays in the house's space, as the painter adds the rest.
  DrawLiftLeaves(HousePainter(list, house_), position - Vec2{0, kStandingHeight}, opening_);
}

}  // namespace dunmere
