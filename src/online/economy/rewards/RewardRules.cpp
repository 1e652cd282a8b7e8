/*
 * Decides what loot boxes contain and when daily boxes and task rewards may be claimed. Daily
 * claims move a slot number and a deadline in the record, and task claims raise a level. Claims
 * that are not yet earned return no value and leave the record unchanged.
 */
#include "online/economy/rewards/RewardRules.h"

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"
#include "online/economy/Deadline.h"
#include "online/items/GunText.h"

namespace dunmere::RewardRules {
namespace {

using namespace std::chrono_literals;

constexpr auto kDailyInterval = 24h;
constexpr auto kDailyGrace = 48h;

/// The amount stays below `step` times one more than the stars.
struct Pile {
  Item item;
  int least;
  int step;
  std::string_view code;  ///< Of the box's text.
};

constexpr std::array<Pile, 9> kPiles = {{{Item::Bullets, 50, 100, "eventbullets"},
                                         {Item::Food, 50, 100, "eventfood"},
                                         {Item::Water, 50, 100, "eventwater"},
                                         {Item::Wood, 50, 100, "eventwood"},
                                         {Item::Stone, 50, 100, "eventstone"},
                                         {Item::Metal, 50, 100, "eventmetal"},
                                         {Item::Medkits, 10, 30, "eventmedkits"},
                                         {Item::Fuel, 15, 45, "eventfuel"},
                                         {Item::Details, 3, 5, "odetails"}}};
// The position of Details in `kPiles`. The gun's number is one past the table, so it must never be
// used as an index there.
constexpr int kDetailsKind = 8;
constexpr int kGunKind = 9;
constexpr int kMostStars = 3;

/// For each number of stars, the first and the last kind of prize.
constexpr std::array<std::pair<int, int>, kMostStars + 1> kKinds = {
    {{0, kDetailsKind - 1}, {0, kGunKind}, {kDetailsKind, kGunKind}, {kGunKind, kGunKind}}};

using Base = KVMRJSON;
// Both tables are indexed by the task's number less one. The last task has a level but no counter.
constexpr std::array kLevels = {&Base::t1, &Base::t2, &Base::t3, &Base::t4,  &Base::t5, &Base::t6,
                                &Base::t7, &Base::t8, &Base::t9, &Base::t10, &Base::t11};
constexpr std::array kCounters = {&Base::t1p, &Base::t2p, &Base::t3p, &Base::t4p, &Base::t5p,
                                  &Base::t6p, &Base::t7p, &Base::t8p, &Base::t9p, &Base::t10p};

int ProgressOf(const KVMRJSON& base, int taskID) {
  if (taskID < kTaskCount) return base.*kCounters.at(taskID - 1);
  // The last task is measured by the levels of all the others, so claiming any of them also
  // advances it.
  int levels = 0;
  for (int other = 0; other < kTaskCount - 1; ++other) levels += base.*kLevels[other];
  return levels;
}

}  // namespace

Goods DrawLoot(int stars, Random& random) {
  const auto [first, last] = kKinds.at(stars);
  // The upper bound is exclusive, hence the added one. With no stars the kinds run from 0 to 7, so
  // neither Details nor a gun can come up. Food with one star amounts to 50 to 199.
  const int kind = random.Range(first, last + 1);
  if (kind != kGunKind) {
    const Pile& pile = kPiles[kind];
    return Goods::Of(pile.item, random.Range(pile.least, pile.step * (stars + 1)));
  }
  const GunType type =
      stars == kMostStars ? OnlineHelpers::GetRandomBestGun(random) : OnlineHelpers::GetRandomGun(random);
  // The last value is 1 for one star, 2 or 3 for two, and 3 to 5 for three.
  return Goods::OfGun(type, kFullCondition, random.Range(stars, 2 * stars));
}

std::string LootText(const Goods& prize) {
  if (prize.item == Item::Gun) return GunLine(prize.gun);
  // The prize must be a gun or an item listed in `kPiles`, as DrawLoot makes them, because the
  // result of the search is used unchecked.
  const Pile* pile = std::ranges::find(kPiles, prize.item, &Pile::item);
  return Tr(pile->code) + ": " + std::to_string(prize.count);
}

int DailyStars(int slot) { return std::array<int, kDailyRewardCount>{0, 0, 0, 1, 2}.at(slot); }

void CheckDaily(KVMRJSON& base, DateTime now) {
  // `dltm` is the moment the next box falls due, a day after the last claim. The chain therefore
  // survives until 72 hours after that claim. Past that, or with no date at all, it restarts at
  // the first slot, due now.
  if (!base.dltm.empty() && TimeLeft(base.dltm, now) >= -kDailyGrace) return;
  base.dld = 0;
  base.dltm = FormatDate(now);
}

std::optional<int> GetDaily(KVMRJSON& base, DateTime now) {
  if (!HasPassed(base.dltm, now)) return std::nullopt;
  base.dltm = FormatDate(now + kDailyInterval);
  // The exchange yields the slot being claimed while storing the next one. Claiming slot 4 returns
  // 2 stars and sets `dld` to 0.
  return DailyStars(std::exchange(base.dld, (base.dld + 1) % kDailyRewardCount));
}

Task TaskOf(const KVMRJSON& base, int taskID) {
  const int level = base.*kLevels.at(taskID - 1);
  const int progress = ProgressOf(base, taskID);
  const int target = OnlineHelpers::TaskTarget(taskID, level);
  // Progress is limited to the target for display, but completion is judged on the full figure.
  // The title follows the level and stops at the last step: task 3 at level 0 uses "tsk31".
  return {.level = level,
          .progress = std::clamp(progress, 0, target),
          .target = target,
          .isComplete = OnlineHelpers::TaskCompleted(taskID, level, progress),
          .titleCode = "tsk" + std::to_string(taskID) + std::to_string(std::clamp(level + 1, 1, kTaskSteps))};
}

int CheckTasks(const KVMRJSON& base) {
  int complete = 0;
  for (int taskID = 1; taskID <= kTaskCount; ++taskID) complete += TaskOf(base, taskID).isComplete;
  return complete;
}

std::optional<int> GetTask(KVMRJSON& base, int taskID) {
  // The range is tested first, because TaskOf throws for a number outside the tables.
  if (taskID < 1 || taskID > kTaskCount || !TaskOf(base, taskID).isComplete) return std::nullopt;
  const int level = ++(base.*kLevels[taskID - 1]);
  // From level 0, an ordinary task returns 0 and the last task returns 1.
  return taskID == kTaskCount ? level : level - 1;
}

}  // namespace dunmere::RewardRules
