#pragma once

#include <string>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

/// What the player can do with one survivor. `person` is an index into `ppl`; a rule that refuses changes nothing.
namespace dunmere::SurvivorRules {

inline constexpr int kRepairKitCondition = 50;

/// `st`, `hp` or `lv`.
using Stat = int OnlinePeople::*;

/// The level that the experience has reached, which is above the survivor's own while points wait to be spent.
int ReachedLevel(const OnlinePeople& survivor);
/// Levels earned but not yet taken.
int LevelUpPoints(const OnlinePeople& survivor);
/// How many survivors have points to spend.
int CountLevelUps(const KVMRJSON& base);
bool HasFullStats(const OnlinePeople& survivor);
/// Spends a point on a level and on the stat. With all three stats full, it buys the level alone.
bool RaiseStat(OnlinePeople& survivor, Stat stat);
/// Whoever reaches the top level without a specialisation is given one.
bool GrantTopLevelSpec(OnlinePeople& survivor, Random& random);

/// The specialisation's name or description.
std::string GetSpecInfo(PeopleSpec somespec, bool isDesc);

/// The survivor's own gun goes to wherever the new one came from.
void ChangeGun(KVMRJSON& base, int person, int gunIndex);
bool UseRepairKit(KVMRJSON& base, int person);
int ConditionAfterRepairKit(const OnlineGuns& gun);

/// The last survivor must stay.
bool CanSpareSurvivor(const KVMRJSON& base);
/// The gun leaves too.
bool Dismiss(KVMRJSON& base, int person);
/// The gun goes to storage.
bool MakeWorker(KVMRJSON& base, int person);

}  // namespace dunmere::SurvivorRules
