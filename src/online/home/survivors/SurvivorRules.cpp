/*
 * Applies the survivor rules straight to the base record: levels, specialisations, guns, repair
 * kits and departures. A gun belongs to a survivor when its `own` equals the survivor's `id`, and
 * an empty `own` means storage. Nothing here saves; the bool results tell the caller whether
 * anything changed.
 */
#include "online/home/survivors/SurvivorRules.h"

#include <array>

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere::SurvivorRules {
namespace {

constexpr std::array<std::string_view, kEnumCount<PeopleSpec>> kSpecCodes = {
    "clnone",    "clveter",  "clmech",   "cltrader", "clscout", "clhunter",
    "clbuilder", "clsniper", "clstrong", "cllucky",  "clmedic"};

// Dereferences the lookup unchecked, so each survivor passed in must own a gun.
OnlineGuns& GunOf(KVMRJSON& base, int person) { return *base.FindGunOf(base.ppl.at(person).id); }

}  // namespace

int ReachedLevel(const OnlinePeople& survivor) {
  // The larger of the two keeps the points from going negative: level 5 with experience worth 4
  // gives 5, so 0 points.
  return std::max(survivor.lvl, OnlineHelpers::GetLevel(OnlineHelpers::MakeFloat(survivor.exp)));
}

int LevelUpPoints(const OnlinePeople& survivor) { return ReachedLevel(survivor) - survivor.lvl; }

// Any nonzero result counts as true, so a survivor with 3 points adds 1.
int CountLevelUps(const KVMRJSON& base) { return static_cast<int>(std::ranges::count_if(base.ppl, LevelUpPoints)); }

bool HasFullStats(const OnlinePeople& survivor) {
  return std::min({survivor.st, survivor.hp, survivor.lv}) >= kMaxStatPoints;
}

bool RaiseStat(OnlinePeople& survivor, Stat stat) {
  if (LevelUpPoints(survivor) == 0) return false;
  if (survivor.*stat < kMaxStatPoints) {
    ++(survivor.*stat);
  } else if (!HasFullStats(survivor)) {
    // This stat is full but another is not, so the point is kept for that one.
    return false;
  }
  ++survivor.lvl;
  return true;
}

bool GrantTopLevelSpec(OnlinePeople& survivor, Random& random) {
  if (survivor.lvl != kMaxSurvivorLevel || survivor.spec != PeopleSpec::None) return false;
  // Starts at 1 to leave out `None`.
  survivor.spec = static_cast<PeopleSpec>(random.Range(1, kEnumCount<PeopleSpec>));
  return true;
}

std::string GetSpecInfo(PeopleSpec somespec, bool isDesc) {
  if (!InRange(somespec)) return "";
  return Tr(std::string(kSpecCodes[ToIndex(somespec)]) + (isDesc ? "desc" : ""));
}

// Swapping owners covers both cases: a stored gun's empty owner passes to the old gun, while
// another survivor's gun makes the two trade.
void ChangeGun(KVMRJSON& base, int person, int gunIndex) { GunOf(base, person).own.swap(base.guns.at(gunIndex).own); }

int ConditionAfterRepairKit(const OnlineGuns& gun) { return std::min(gun.hp + kRepairKitCondition, kFullCondition); }

bool UseRepairKit(KVMRJSON& base, int person) {
  if (base.rpr <= 0) return false;
  --base.rpr;
  OnlineGuns& gun = GunOf(base, person);
  gun.hp = ConditionAfterRepairKit(gun);
  return true;
}

bool CanSpareSurvivor(const KVMRJSON& base) { return base.ppl.size() > 1; }

bool Dismiss(KVMRJSON& base, int person) {
  if (!CanSpareSurvivor(base)) return false;
  // Runs before the survivor is erased, because afterwards `person` would point at the next one.
  std::erase_if(base.guns, [&](const OnlineGuns& gun) { return gun.own == base.ppl.at(person).id; });
  base.ppl.erase(base.ppl.begin() + person);
  return true;
}

bool MakeWorker(KVMRJSON& base, int person) {
  if (!CanSpareSurvivor(base)) return false;
  GunOf(base, person).own.clear();
  base.ppl.erase(base.ppl.begin() + person);
  ++base.wrkrs;
  return true;
}

}  // namespace dunmere::SurvivorRules
