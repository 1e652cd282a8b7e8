#pragma once

#include "core/Random.h"
#include "online/items/GatheringPlaces.h"

namespace dunmere {

/// A gathering place found on a raid: the stock that it adds to one of the base's own.
struct GatheringFind {
  /// Into `kGatheringPlaces`.
  int place = 0;
  int amount = 0;

  static constexpr int kLeast = 75;
  static constexpr int kMost = 599;

  /// Any of the four alike.
  static GatheringFind Draw(Random& random);
  const GatheringPlace& Place() const { return kGatheringPlaces[place]; }
  /// For the workers at the base to gather.
  void AddTo(KVMRJSON& base) const { (base.*Place().place).ttl += amount; }
};

}  // namespace dunmere
