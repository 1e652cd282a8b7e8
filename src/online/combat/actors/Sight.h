#pragma once

#include "engine/physics/Physics.h"

namespace dunmere {

/// How a house's slabs limit a line of fire.
enum class Sight {
  PastTarget,  ///< A slab anywhere on the line blocks it, even behind the target.
  ToTarget,
  Cone,  ///< No slab blocks it, but the gun is raised and lowered only so far.
  Free,  ///< No slab blocks it, and no angle is too steep.
};

bool HasLineOfFire(const Physics& physics, Vec2 from, Vec2 to, Sight sight);

/// The thickness of a look along the floor, and of a pellet.
inline constexpr float kCastRadius = 0.2f;
inline constexpr float kWholeFloor = 100;

/// The nearest thing on those layers to the right or, with none there, to the left.
Object* LookAlongFloor(const Physics& physics, Vec2 from, Layers layers, float reach = kWholeFloor);

}  // namespace dunmere
