#pragma once

#include "database/protocol/Limits.h"

// The ranges of stored values. Whatever was read with FromJson is within them.

namespace dunmere {

inline constexpr int kLookCount = 50;  ///< Of people, and of zombies.
inline constexpr int kShortIdLength = 8;
inline constexpr int kMaxStatPoints = 10;
inline constexpr int kMaxSurvivorLevel = 31;
inline constexpr int kMaxZombieLevel = 100;
inline constexpr int kFullCondition = 100;
inline constexpr int kBrokenCondition = -1;
inline constexpr int kTopUpgradeLevel = 10;
inline constexpr int kMaxRooms = 8;
inline constexpr int kMaxPens = 2;
inline constexpr int kZombiesPerPen = 20;
inline constexpr int kMaxAntennas = 3;
inline constexpr int kMaxDartUpgrades = 3;
inline constexpr int kMaxTraps = 100;  ///< And as many filters.
inline constexpr int kRideCount = 3;
inline constexpr int kDailyRewardCount = 5;
inline constexpr int kTaskSteps = 3;
inline constexpr int kLastEpisode = 6;
inline constexpr int kVaccineSteps = 10;
inline constexpr int kDeckSize = 22;
inline constexpr int kSurvivorsPerRoom = 2;
static_assert(db::kMaxBaseSurvivors == kSurvivorsPerRoom * kMaxRooms);
static_assert(db::kMaxBaseZombies == kZombiesPerPen * kMaxPens);
/// Of the purchases granted to a base, as many are remembered. Far more than can be waiting to be completed.
inline constexpr int kGrantedPurchasesKept = 50;

// No game gets near these. They keep arithmetic on a forged record from overflowing.
inline constexpr int kMaxCounter = 100'000'000;  ///< Twenty of them still add up in 32 bits.
inline constexpr int kMaxDay = 1'000'000;
inline constexpr int kMaxGunLevel = 99;  ///< Each level doubles a price.
inline constexpr int kMaxCardLevel = 1'000'000;
inline constexpr int kMaxWorkers = 100'000;  ///< At one gathering place, where each draws a yield every night.
inline constexpr int kMaxRidePrice = 1000;   ///< The price also sets the length of the road.
inline constexpr float kMaxCoordinate = 1000;

}  // namespace dunmere
