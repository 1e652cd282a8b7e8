/*
 * Decides from the record which sorties are open and applies a launch to it. The launches call the
 * same tests that the panels use for their cards, so display and launch agree. Each one tests
 * before its first write.
 */
#include "online/home/sorties/SortieRules.h"

#include <utility>

#include "core/Math.h"

namespace dunmere::SortieRules {

// Strictly more than the price: at 3 hours a paid raid may start and leaves 1, at 2 it may not.
bool IsForestOpen(const KVMRJSON& base) { return base.rdtm > kRaidHours; }

bool IsCityOpen(const KVMRJSON& base) { return base.car > 0 && base.city != 0; }

bool CanDriveToCity(const KVMRJSON& base) { return IsCityOpen(base) && base.fuel >= base.city; }

bool IsBattleOpen(const KVMRJSON& base) { return base.car > 0 && base.btl == 1; }

bool IsRideOpen(const KVMRJSON& base) {
  return base.car > 0 && std::ranges::any_of(base.rds, [](int price) { return price != 0; });
}

// A road past the end of the list counts as closed instead of making `at` throw.
int RoadPrice(const KVMRJSON& base, int road) { return road < Count(base.rds) ? base.rds.at(road) : 0; }

bool CanTakeRoad(const KVMRJSON& base, int road) {
  const int price = RoadPrice(base, road);
  return price != 0 && base.fuel >= price;
}

bool CheckRaids(const KVMRJSON& base) { return IsForestOpen(base) || IsCityOpen(base); }

bool CheckCarModes(const KVMRJSON& base) { return IsBattleOpen(base) || IsRideOpen(base); }

bool LaunchRaid(KVMRJSON& base) {
  if (!IsForestOpen(base)) return false;
  // The exchange spends the free raid and tells whether there was one. From 5 hours the free raid
  // leaves 5, and the next leaves 3.
  if (!std::exchange(base.raid, false)) base.rdtm -= kRaidHours;
  return true;
}

bool LaunchCity(KVMRJSON& base) {
  if (!CanDriveToCity(base)) return false;
  // Zeroing the price closes the city for further trips: 10 fuel and a price of 6 leave 4 and 0.
  base.fuel -= std::exchange(base.city, 0);
  return true;
}

bool LaunchRide(KVMRJSON& base, int road) {
  if (!CanTakeRoad(base, road)) return false;
  base.rd = road;
  return true;
}

std::string_view BattleRefusal(const BattleSetup& setup) {
  if (setup.bullets <= 0) return "obnobullets";
  if (setup.medkits <= 0) return "obnomeds";
  if (setup.squad.empty()) return "brigadeno";
  if (Count(setup.squad) > kMaxBattleSquad) return "brigadetoobig";
  return "";
}

bool LaunchBattle(KVMRJSON& base, const BattleSetup& setup) {
  if (!IsBattleOpen(base) || !BattleRefusal(setup).empty()) return false;
  for (const int person : setup.squad) base.ppl.at(person).btl = 1;
  base.btl = 0;
  // Never more than the store holds: 80 asked of 50 gives bb 50 and leaves blts at 0.
  base.bb = std::min(setup.bullets, base.blts);
  base.blts -= base.bb;
  base.bm = std::min(setup.medkits, base.meds);
  base.meds -= base.bm;
  return true;
}

}  // namespace dunmere::SortieRules
