#pragma once

#include <optional>

#include "online/city/CityLootRules.h"

namespace dunmere {

/// An armed stranger of a city room: his own record holds him, his one gun and the stocks that he spends.
struct CityMarauder {
  KVMRJSON record;
  /// What he leaves behind for the squad, if anything.
  std::optional<CityLoot> loot;

  const OnlinePeople& Person() const { return record.ppl.front(); }
};

/// Everything grows slowly with the day: his stocks, his stat points (at most 10 each) and, every twenty days, his
/// gun's level (at most 5). A quarter of them carry loot.
CityMarauder DrawCityMarauder(Random& random, int day);

}  // namespace dunmere
