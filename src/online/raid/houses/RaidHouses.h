#pragma once

#include <vector>

#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/outing/opponents/OpponentRules.h"
#include "online/raid/houses/HousePlan.h"

namespace dunmere {

/// Which house of the map: its kind, and its place among the houses of that kind.
struct RaidTarget {
  RaidHouseKind kind = RaidHouseKind::Destroyed;
  /// Another player's base; `kind` does not count then.
  bool isOnline = false;
  int houseID = 0;

  bool operator==(const RaidTarget&) const = default;
};

/// The houses of one map, generated with it and hidden until the player walks up to one.
class RaidHouses {
 public:
  RaidHouses(Arena& arena, bool offlineMode) : arena_(arena), offlineMode_(offlineMode) {}

  /// Pulls down every house but the bases.
  void ClearHouses();
  void Generate(RaidHouseKind kind, Random& random);
  /// Builds a house that was planned elsewhere, last of its kind.
  House& Add(HousePlan plan);
  /// Pulls down the old bases, and builds one for each opponent.
  void SetOpponents(std::vector<Opponent> opponents);

  /// Null when the map has no such house.
  House* Find(const RaidTarget& target) const;
  const HousePlan* PlanOf(const RaidTarget& target) const;
  const Opponent* OpponentOf(const RaidTarget& target) const;
  const std::vector<Opponent>& Opponents() const { return opponents_; }

 private:
  struct Built {
    HousePlan plan;
    Handle<House> house;
  };

  std::vector<Built>& ListOf(RaidHouseKind kind);
  const std::vector<Built>& ListOf(RaidHouseKind kind) const;
  House& Build(const HousePlan& plan);

  Arena& arena_;
  const bool offlineMode_;
  std::vector<Built> destroyedHouses_;
  std::vector<Built> militaryHouses_;
  std::vector<Built> peopleHouses_;
  /// Never changed while their bases stand, whose fighters spend from them.
  std::vector<Opponent> opponents_;
  std::vector<Handle<House>> onlineHouses_;
};

}  // namespace dunmere
