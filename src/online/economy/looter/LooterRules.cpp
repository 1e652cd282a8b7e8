/*
 * Fills the looter's sack at random, within a bound that grows with the day.
 */
#include "online/economy/looter/LooterRules.h"

namespace dunmere::LooterRules {

std::vector<Goods> DrawSack(int day, Random& random) {
  // Day 50 gives 10, so 1 to 99 bullets and 0 to 9 of each other thing.
  const int bound = RoundToInt(std::clamp(static_cast<float>(day) / 5, 2.f, 50.f));
  std::vector<Goods> sack = {Goods::Of(Item::Bullets, random.Range(1, 10 * bound))};
  for (const Item item : {Item::Medkits, Item::Food, Item::Water, Item::Wood, Item::Stone, Item::Metal}) {
    sack.push_back(Goods::Of(item, random.Range(0, bound)));
  }
  return sack;
}

}  // namespace dunmere::LooterRules
