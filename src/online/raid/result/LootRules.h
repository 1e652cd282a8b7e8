#pragma once

#include <vector>

#include "core/Random.h"
#include "data/tables/Tables.h"
#include "online/outing/settlement/Settlement.h"
#include "online/raid/houses/HousePlan.h"

namespace dunmere {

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
  Settlement found;
  /// For the player's rating.
  int rating = 0;
};

/// Adds the loot of a won attack to the record, and tells it line by line.
Loot TakeLoot(KVMRJSON& base, const LootDraw& draw, const Tables& tables, Random& random);

}  // namespace dunmere
