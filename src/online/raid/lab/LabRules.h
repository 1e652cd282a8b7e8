#pragma once

#include <vector>

#include "core/Random.h"
#include "data/tables/Tables.h"
#include "online/outing/settlement/Settlement.h"
#include "online/raid/houses/HousePlan.h"

namespace dunmere {

/// The laboratory of the global quest and the zombies that guard it. `gl3` counts the guards still standing.
namespace LabRules {

inline constexpr int kMaxGuards = 50;
/// The lab's building: three full floors and, on top, the right-hand room with the scientist in it.
inline constexpr int kLabRooms = 7;

/// Between two visits some guards come back: a tenth of them, rounded down, from 10 up; none at the full 50.
int RegrowGuards(int gl3, Random& random);
/// The building, and one armed guard for each of `guards`.
HousePlan PlanLab(int guards, Random& random);
/// Writes the fight's outcome into `gl3`: a win frees the scientist, a loss leaves the guards that still stand.
void SettleGuards(KVMRJSON& base, bool isWin, int standing);
/// The scientist, and what the guards carried: adds it to the record and tells it line by line, the scientist first.
Settlement TakeLabLoot(KVMRJSON& base, int totalEnemies, Random& random);

}  // namespace LabRules
}  // namespace dunmere
