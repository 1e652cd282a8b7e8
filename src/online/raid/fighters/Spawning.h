#pragma once

#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/fighters/OnlineZombieRaid.h"

// How an attack, in a raid or the lab, sends its squad in: from the road off the left end of the house.

namespace dunmere {

/// One of the player's survivors, with the gun that he holds in the arena's record. Deactivate him at once to hold
/// him back.
OnlineSurvRaid& SpawnAttacker(Arena& arena, const OnlinePeople& person, const SurvRaidSpawn& spawn);

/// One of the player's pen zombies, as strong as its row has it.
OnlineZombieRaid& SpawnPenZombie(Arena& arena, const OnlineZZ& row);

}  // namespace dunmere
