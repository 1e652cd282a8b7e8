#pragma once

#include <vector>

#include "core/Random.h"
#include "online/items/OnlineRaidAwardItem.h"
#include "online/raid/houses/HousePlan.h"

namespace dunmere {

/// What an attack had when it began, and whom it lost.
struct AttackLosses {
  int startBullets = 0;
  int startMedkits = 0;
  int startFuel = 0;
  /// They have already left `ppl` and `zmbs`.
  std::vector<OnlinePeople> lostPeople;
  std::vector<OnlineZZ> lostZombies;
};

/// The rows of what an attack cost. The guns of the dead go to storage, or with the last survivor they are lost too.
std::vector<OnlineRaidAwardItem> CountLosses(KVMRJSON& base, const AttackLosses& losses, const Tables& tables);

/// A pen zombie comes home with half of the health that it lost, and a level to match. Gives its new health.
float HealWounds(OnlineZZ& zombie, float health);

/// What was fought for.
struct LootDraw {
  RaidHouseKind kind = RaidHouseKind::Destroyed;
  /// Another player's base, whose record is `opponent`.
  bool isBase = false;
  const KVMRJSON* opponent = nullptr;
  int awardgunIndex = 0;
  /// Defenders when the attack began.
  int totalEnemies = 0;
  bool hasLucky = false;
  /// No rating is earned.
  bool offlineMode = false;
  /// Those who wait in a house of locked survivors.
  std::vector<LockedPlan> locked;
};

struct Loot {
  std::vector<OnlineRaidAwardItem> found;
  /// For the player's rating.
  int rating = 0;
};

/// Adds the loot of a won attack to the record, and tells it row by row.
Loot TakeLoot(KVMRJSON& base, const LootDraw& draw, const Tables& tables, Random& random);

}  // namespace dunmere
