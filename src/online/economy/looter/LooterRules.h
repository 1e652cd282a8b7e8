#pragma once

#include <vector>

#include "core/Random.h"
#include "online/items/Goods.h"

namespace dunmere::LooterRules {

/// What the looter's sack holds on that day: bullets, and up to a little of six other things.
std::vector<Goods> DrawSack(int day, Random& random);

}  // namespace dunmere::LooterRules
