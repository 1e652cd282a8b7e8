#pragma once

#include <vector>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

namespace dunmere::AwardRules {

struct Share {
  Item item;
  int amount;
};

/// The award grows by one step in five days.
int Multiplier(int day);
/// Draws the night's award and adds it to the stores. Every resource has its share, be it 0.
std::vector<Share> PayAward(KVMRJSON& base, Random& random);

}  // namespace dunmere::AwardRules
