#pragma once

#include <optional>

#include "core/Random.h"
#include "data/tables/GatheringPlaces.h"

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
  /// Gathering at a place on the raid: an hour of the raid goes, and what is found is added. Nothing, with the base
  /// as it was, when the raid has no hours left.
  static std::optional<GatheringFind> Gather(KVMRJSON& base, Random& random);
  const GatheringPlace& Place() const { return kGatheringPlaces[place]; }
  /// For the workers at the base to gather.
  void AddTo(KVMRJSON& base) const { (base.*Place().place).ttl += amount; }
};

}  // namespace dunmere
