/*
 * Answers whether slabs block a shot, and what lies along a floor, by casting into the physics.
 */
#include "online/combat/actors/Sight.h"

#include "online/combat/Layers.h"

namespace dunmere {

bool HasLineOfFire(const Physics& physics, Vec2 from, Vec2 to, Sight sight) {
  constexpr float kLongRay = 50;
  if (sight == Sight::Cone || sight == Sight::Free) return true;
  return !physics.Raycast(from, to - from, sight == Sight::PastTarget ? kLongRay : (to - from).Length(), kRoomsLayer);
}

Object* LookAlongFloor(const Physics& physics, Vec2 from, Layers layers, float reach) {
  // The right side wins outright: something 5 units to the right is chosen over something 1 unit
  // to the left.
  for (const float side : {1.f, -1.f}) {
    if (const CastHit hit = physics.CircleCast(from, kCastRadius, {side, 0}, reach, layers)) return hit.object;
  }
  return nullptr;
}

}  // namespace dunmere
