#pragma once

#include <string_view>

#include "data/records/KVMRJSON.h"

namespace dunmere {

/// What it takes to bring a defence back to full health.
struct RepairQuote {
  Item item;
  int cost;
  bool isAffordable;

  /// The text that follows the number.
  std::string_view UnitCode() const;
};

/// Not for mines, which are never repaired.
RepairQuote QuoteRepair(const KVMRJSON& base, FenceType type, float health);

/// Takes the price. False, and nothing is taken, when the defence is whole or the price is too high.
bool PayRepair(KVMRJSON& base, FenceType type, float health);

}  // namespace dunmere
