/*
 * Works out what a zombie gains by eating others, applies the meal to the record, and counts the
 * gain into a bar for display. FeedZombie sums FeedGain over the eaten, removes them, and lets
 * Grow turn the sum into level, experience and health. UpgradeBar touches no record.
 */
#include "online/home/pens/FeedRules.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

using OnlineHelpers::MakeFloat;

constexpr float kLevelExp = kZombieLevelExp;
constexpr float kTopExp = kLevelExp * kMaxZombieLevel;

constexpr float kSameLookExpFactor = 4;
/// For each level of the eaten zombie above the first.
constexpr float kSameLookLevelGain = 100;
constexpr float kVeterinarLevelGain = 40;
constexpr float kPlainLevelGain = 25;

constexpr int kLongStep = 5;

void Grow(OnlineZZ& zombie, float gain) {
  // The level follows from the figure as it is stored, so 99.96 is a whole level.
  const float exp = MakeFloat(FormatFixed(MakeFloat(zombie.exp) + gain, 1));
  // Below the cap, level 2 with 30 and a gain of 250 makes 280: two levels more, and 80 left over.
  zombie.lvl = std::clamp(Saturate(std::int64_t{zombie.lvl} + FloorToInt(exp / kLevelExp)), 1, kMaxZombieLevel);
  zombie.exp = FormatFixed(std::fmod(exp, kLevelExp), 1);
  zombie.hp = FormatFixed(zombie.FullHealth(), 1);
}

}  // namespace

// Food of level 3 with 30 experience gives 4 * 30 + 100 * 2 = 320 for the same look, otherwise 80,
// or 110 with a Veterinar.
float FeedGain(const KVMRJSON& base, const OnlineZZ& eater, const OnlineZZ& food) {
  const float exp = MakeFloat(food.exp);
  const auto levels = static_cast<float>(food.lvl - 1);
  if (food.skin == eater.skin) return kSameLookExpFactor * exp + kSameLookLevelGain * levels;
  const bool hasVeterinar = OnlineHelpers::HaveSpec(PeopleSpec::Veterinar, base.ppl);
  return exp + (hasVeterinar ? kVeterinarLevelGain : kPlainLevelGain) * levels;
}

std::optional<Meal> FeedZombie(KVMRJSON& base, const std::string& eaterId, const std::set<std::string>& chosenIds) {
  const OnlineZZ* eater = base.FindZombie(eaterId);
  if (!eater) return std::nullopt;

  Meal meal{*eater};
  const float total = MakeFloat(eater->exp) + kLevelExp * static_cast<float>(eater->lvl);
  std::vector<OnlineZZ> left;
  for (const OnlineZZ& zombie : base.zmbs) {
    // Tested before each bite, so the last one may overshoot; ticked zombies after it stay in the
    // pens.
    if (zombie.id != eaterId && chosenIds.contains(zombie.id) && total + meal.gain < kTopExp) {
      meal.gain += FeedGain(base, meal.before, zombie);
    } else {
      left.push_back(zombie);
    }
  }
  if (left.size() == base.zmbs.size()) return std::nullopt;

  base.zmbs = std::move(left);
  // Looked up again, since the assignment replaced the list that `eater` points into.
  Grow(*base.FindZombie(eaterId), meal.gain);
  return meal;
}

void UpgradeBar::Step() {
  // From 93 with 12 to count, the bar goes to 98, 99, 100.
  const int step = tExp >= kLongStep && value <= kZombieLevelExp - kLongStep ? kLongStep : 1;
  tExp -= step;
  value += static_cast<float>(step);
}

void UpgradeBar::LevelUp() {
  value = 0;
  if (++zLvl >= kMaxZombieLevel) tExp = 0;
}

}  // namespace dunmere
