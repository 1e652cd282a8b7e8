#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "data/records/KVMRJSON.h"
#include "online/combat/house/Building.h"

namespace dunmere {

/// What the build panel makes that takes no place in the world.
enum class Supply { Dart, Trap, Filter, Bullets50, Bullets100 };

using Buildable = std::variant<FenceType, Building, Supply>;

/// One resource of a price.
struct Cost {
  Item item;
  int amount;
  /// A builder gets a little of it back.
  bool isRefunded = false;
  /// Added for each one that is already built.
  int rise = 0;
};

/// Where the record counts what a card builds.
struct Tally {
  /// Null for what has no limit.
  int KVMRJSON::* counter = nullptr;
  int limit = 1;
  /// The stages of the counter below this card's. An upgrade does not need them: it skips them.
  int stagesBelow = 0;
};

/// One thing that can be built at the base.
struct BuildCard {
  /// In the order of the build panel.
  static std::span<const BuildCard> All();
  static const BuildCard& Of(Buildable what);

  Buildable what;
  /// Names its widgets ("buildroomButton", "roomcostMetal") and its line of text ("roomabout").
  std::string_view key;
  std::string_view titleCode;
  std::vector<Cost> price;
  Tally tally = {};

  bool Is(Buildable other) const { return what == other; }
  bool IsLimited() const { return tally.counter != nullptr; }
  /// Other players see the banner and speak over the antennas.
  bool IsOnlineOnly() const { return Is(Building::Banner) || Is(Building::Antenna); }
};

}  // namespace dunmere
