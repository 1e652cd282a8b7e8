/*
 * Decides how often a zombie is special and of which kind, both depending on the day.
 */
#include "online/home/cycle/WavePlan.h"

namespace dunmere {
namespace {

constexpr int kFirstToxicDay = 21;
constexpr int kFirstSpeedyDay = 28;
constexpr int kFirstSkeletonDay = 35;
constexpr float kFirstSpecialChance = 0.03f;
constexpr float kSpecialChancePerDay = 0.005f;

}  // namespace

float WavePlan::SpecialChance() const {
  if (day < kFirstToxicDay) return 0;
  // Day 21 gives 0.03, and day 31 gives 0.03 + 10 * 0.005 = 0.08.
  return Clamp01(kFirstSpecialChance + static_cast<float>(day - kFirstToxicDay) * kSpecialChancePerDay);
}

WaveZombie WavePlan::NextZombie(Random& random) const {
  if (day < kFirstToxicDay || random.Value() > SpecialChance()) return {.zhealth = NormalHealth()};
  const WaveZombie specials[] = {{ZombieType::Toxic, 10 * day + 100},
                                 {ZombieType::Speedy, 5 * day + 100},
                                 {ZombieType::Skeleton, 20 * day + 400, 5 * day + 50}};
  // Only the first `kinds` entries can be drawn, so the table must stay in the order of the first
  // days: day 30 gives 2, toxic or speedy.
  const int kinds = day < kFirstSpeedyDay ? 1 : day < kFirstSkeletonDay ? 2 : 3;
  return specials[random.Range(0, kinds)];
}

}  // namespace dunmere
