#pragma once

#include "data/tables/Looks.h"
#include "engine/world/World.h"

namespace dunmere {

/// The night behind the menu: the road, its weather, two zombies passing by and two that have come up close.
void SpawnMenuScenery(World& world, const ZombieData& zombieData);

}  // namespace dunmere
