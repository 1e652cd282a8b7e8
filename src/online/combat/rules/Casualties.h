#pragma once

#include <optional>
#include <string_view>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

// What deaths write into a record.

namespace dunmere {

/// The killer's id for defences and blasts, which earn nobody experience.
inline constexpr std::string_view kFenceKiller = "FENCE";

/// Counts a zombie's death, and gives experience to its killer if he still lives.
void CountKill(KVMRJSON& base, std::string_view killerID);

/// Adds what a zombie of the wave carried, and says what it was.
Item TakeLoot(KVMRJSON& base, ZombieType ztype, Random& random);

/// Counts a survivor's death and takes him off the list. His gun keeps his id.
std::optional<OnlinePeople> CountLoss(KVMRJSON& base, std::string_view peopleID);

}  // namespace dunmere
