#pragma once

#include <vector>

#include "core/Random.h"
#include "data/cards/CardData.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// What waits in one place of the raid's map. The numbers are stable: saved ids and buttons rely on them.
enum class RaidEvent {
  Destroyed = 0,  ///< A ruined house full of zombies.
  Base = 1,       ///< Another player's base.
  Catch = 2,
  Trader = 3,
  Gunsmith = 4,
  Military = 5,
  People = 6,  ///< A house where survivors are locked in.
  Craft = 7,   ///< A gathering place.
  Cards = 8,
  CardsCup = 9,
};

inline constexpr int kRaidEventCount = 6;
/// The map is a grid of this many rows of as many cells; one cell of each row holds an event.
inline constexpr int kMapColumns = 6;

/// The six events of a new map, in the order of the map's rows.
std::vector<RaidEvent> DrawEventList(int day, Random& random);
int CountEvents(const std::vector<RaidEvent>& events, RaidEvent event);

/// What the raid's trader carries. The offline trader always has some fuel; online it rarely has.
OnlineTrader RaidTraderStock(const KVMRJSON& base, bool offlineMode, const CardData& cardData, Random& random);

}  // namespace dunmere
