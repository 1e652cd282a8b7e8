#pragma once

#include <set>
#include <string_view>

#include "data/records/KVMRJSON.h"

/// Which sorties tonight's budgets allow, and what a launch takes from them. A refused launch changes nothing.
namespace dunmere::SortieRules {

inline constexpr int kRaidHours = 2;
inline constexpr int kMaxBattleSquad = 5;

/// Even the free raid needs time left to do something there.
bool IsForestOpen(const KVMRJSON& base);
/// Whether or not there is fuel for it.
bool IsCityOpen(const KVMRJSON& base);
bool CanDriveToCity(const KVMRJSON& base);
bool IsBattleOpen(const KVMRJSON& base);
bool IsRideOpen(const KVMRJSON& base);
/// In fuel; 0 when it is closed.
int RoadPrice(const KVMRJSON& base, int road);
bool CanTakeRoad(const KVMRJSON& base, int road);

/// Whether the raid panel has anything to offer.
bool CheckRaids(const KVMRJSON& base);
/// Whether the car's panel has.
bool CheckCarModes(const KVMRJSON& base);

/// The night's first raid is free.
bool LaunchRaid(KVMRJSON& base);
bool LaunchCity(KVMRJSON& base);
/// Only chooses the road: the ride pays for it as it starts.
bool LaunchRide(KVMRJSON& base, int road);

/// What the player takes into a battle.
struct BattleSetup {
  int bullets = 0;
  int medkits = 0;
  std::set<int> squad;  ///< Indices into `ppl`.
};

/// The text code of what keeps it from starting; empty when nothing does.
std::string_view BattleRefusal(const BattleSetup& setup);
bool LaunchBattle(KVMRJSON& base, const BattleSetup& setup);

}  // namespace dunmere::SortieRules
