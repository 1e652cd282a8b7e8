/*
 * Gives whatever can be hit its body, its sound and its delayed burning hit, and lifts it out of
 * floors that it overlaps.
 */
#include "online/combat/actors/Target.h"

#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

constexpr float kJetSeconds = 0.5f;

}  // namespace

Target::Target(World& world, Arena& arena, const BodyDef& body)
    : Object(world), arena_(arena), body_(*this, body), sound_(world.engine.audio, world.engine.audio.effects) {}

void Target::LateFired(float damageHit, std::string killerID) {
  // The closure owns the id, as the caller's string may be gone half a second later. The target
  // may have died by then too, hence the check.
  RunAfter(kJetSeconds, [this, damageHit, killerID = std::move(killerID)] {
    if (!dead_) Fired(damageHit, killerID);
  });
}

void Target::PlaySound(std::string_view name) {
  sound_.x = Position().x;
  sound_.PlayOneShot(name);
}

void Target::StepOutOfFloor() {
  // From a little above, so that a centre inside a slab still finds the slab's surface.
  const Vec2 above = Position() + Vec2{0, kSlabThickness};
  const float clearance = above.y - Foot().y;
  // If the foot is 0.6 below the start and the floor is met at 0.4, the target rises by 0.2. With
  // no floor within reach it stays put, so this never pulls it down.
  if (const CastHit floor = world.physics.Raycast(above, {0, -1}, clearance, kFloorLayers)) {
    SetPosition(Position() + Vec2{0, clearance - floor.distance});
  }
}

void HitAll(const std::vector<Object*>& objects, float damageHit, std::string_view killerID) {
  for (Object* object : objects) {
    if (Target* target = Target::Of(object)) target->TakeDamage(damageHit, killerID);
  }
}

}  // namespace dunmere
