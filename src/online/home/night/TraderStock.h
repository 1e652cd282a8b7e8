#pragma once

#include "core/Random.h"
#include "data/cards/CardData.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// What the trader brings tonight. It grows with the day.
OnlineTrader TraderStock(const KVMRJSON& base, const CardData& cardData, Random& random);

}  // namespace dunmere
