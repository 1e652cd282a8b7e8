#pragma once

#include "online/combat/Layers.h"

// The layers of a ride. The road, its walls and the finish are the ground that everything stands on.
namespace dunmere {

inline constexpr Layers kRoadLayer = kGroundLayer;
inline constexpr Layers kCarLayer = 1 << 1;
inline constexpr Layers kBoxLayer = 1 << 9;
/// Zombies that still walk: the car runs them over once.
inline constexpr Layers kRoadZombieLayer = 1 << 10;
/// What no longer counts: parts torn off the car, and the dead.
inline constexpr Layers kDebrisLayer = 1 << 11;

// What lies on top of what on the road.
inline constexpr int kHouseOrder = -45;
inline constexpr int kRoadOrder = -20;
inline constexpr int kBoxOrder = 15;
inline constexpr int kRoadZombieOrder = 20;
inline constexpr int kCarOrder = 40;
inline constexpr int kCarEffectOrder = 60;

}  // namespace dunmere
