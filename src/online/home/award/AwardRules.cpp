/*
 * Turns the day into a multiplier, draws a random amount of each listed resource, adds it to the
 * base's counters and returns the list.
 */
#include "online/home/award/AwardRules.h"

namespace dunmere::AwardRules {
namespace {

constexpr float kDaysPerStep = 5;
constexpr float kMaxMultiplier = 50;

struct Draw {
  Item item;
  int least;
  int limitPerStep;  ///< Never reached.
};

constexpr Draw kDraws[] = {{Item::Bullets, 10, 50}, {Item::Medkits, 0, 2}, {Item::Food, 0, 3}, {Item::Water, 0, 3},
                           {Item::Wood, 0, 6},      {Item::Stone, 0, 6},   {Item::Metal, 0, 6}};

}  // namespace

// Day 3 gives 0.6, which is raised to 1; day 20 gives 4; from day 250 on it stays at 50.
int Multiplier(int day) { return RoundToInt(std::clamp(static_cast<float>(day) / kDaysPerStep, 1.f, kMaxMultiplier)); }

std::vector<Share> PayAward(KVMRJSON& base, Random& random) {
  std::vector<Share> award;
  for (const Draw& draw : kDraws) {
    // On day 20 bullets are drawn from 10 to 199.
    const int amount = random.Range(draw.least, draw.limitPerStep * Multiplier(base.day));
    *base.Counter(draw.item) += amount;
    award.push_back({draw.item, amount});
  }
  return award;
}

}  // namespace dunmere::AwardRules
