#pragma once

#include <optional>

#include "core/Clock.h"
#include "core/Random.h"
#include "online/items/Goods.h"

namespace dunmere {
struct CardData;
struct Names;
}  // namespace dunmere

/// Bounties on particular zombies.
namespace dunmere::WantedRules {

/// Replaces the orders with two to five new ones, good for six hours.
void WantedGenerate(KVMRJSON& base, DateTime now, const Names& names, Random& random);

/// What the pens hold of an order's look.
struct PenCheck {
  /// The weakest that will do, and of equals the last: an index into `zmbs`.
  std::optional<int> match;
  /// The level of the last that is too weak.
  std::optional<int> lowLevel;
};

PenCheck CheckPens(const KVMRJSON& base, const OnlineWanted& order);

/// What the poster promises. Which card or scheme it will be is drawn when the order is completed.
Goods AwardOf(const OnlineWanted& order);

/// Hands over a zombie, and gives what was paid for it; nothing, and no change, when none fits.
std::optional<Goods> WantedComplete(KVMRJSON& base, int wantedID, const CardData& cardData, Random& random);

}  // namespace dunmere::WantedRules
