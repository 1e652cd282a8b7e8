/*
 * Exercises the daily chain, the tasks, the loot boxes and the looter's sack as plain functions.
 * The moment is passed in rather than read from a clock, and the draws start from a fixed seed, so
 * a run can be repeated. Random results are judged by the extremes of many samples.
 */
#include <gtest/gtest.h>

#include <map>

#include "online/economy/looter/LooterRules.h"
#include "online/economy/rewards/RewardRules.h"

namespace dunmere {
namespace {

using namespace std::chrono_literals;
using namespace RewardRules;

const DateTime kNoon = *ParseDate("2026-12-26 12:00:00");

TEST(DailyChain, GivesOneBoxADayAndStartsOverAfterTheFifth) {
  KVMRJSON base;
  DateTime now = kNoon;
  CheckDaily(base, now);
  for (const int stars : {0, 0, 0, 1, 2, 0}) {
    EXPECT_EQ(GetDaily(base, now), stars);
    // One second short of a day the next box is refused, and the refusal must leave the chain
    // alone, or the next pass would see the wrong stars.
    EXPECT_EQ(GetDaily(base, now + 24h - 1s), std::nullopt);
    now += 24h;
  }
}

TEST(DailyChain, BreaksOnlyMoreThanTwoDaysAfterARewardFellDue) {
  // dltm holds the moment the reward fell due. Exactly 48 hours late still keeps slot 3; one
  // second more goes back to slot 0 and makes the present moment the new due time.
  for (const auto& [overdue, slot] : {std::pair{-1s, 3}, {48h, 3}, {48h + 1s, 0}}) {
    KVMRJSON base;
    base.dld = 3;
    base.dltm = FormatDate(kNoon);
    CheckDaily(base, kNoon + overdue);
    EXPECT_EQ(base.dld, slot);
    EXPECT_EQ(base.dltm, FormatDate(slot == 0 ? kNoon + overdue : kNoon));
  }
}

TEST(Tasks, PayThreeTimesAndThenStayFull) {
  KVMRJSON base;
  base.t10p = 2;
  EXPECT_EQ(GetTask(base, 10), std::nullopt);
  base.t10p = 99;
  EXPECT_EQ(CheckTasks(base), 1);
  for (const int stars : {0, 1, 2}) EXPECT_EQ(GetTask(base, 10), stars);
  for (const int taskID : {0, 10, 12}) EXPECT_EQ(GetTask(base, taskID), std::nullopt);
  EXPECT_EQ(CheckTasks(base), 0);
  EXPECT_EQ(TaskOf(base, 10).progress, 25);
  EXPECT_EQ(TaskOf(base, 10).titleCode, "tsk103");
}

TEST(Tasks, TheLastCountsTheOthersLevelsAndPaysAStarMore) {
  KVMRJSON base;
  // Three levels of 3 make 9, one short of the 10 needed; t10 then supplies the tenth.
  base.t1 = base.t2 = base.t3 = 3;
  EXPECT_EQ(GetTask(base, 11), std::nullopt);
  base.t10 = 1;
  EXPECT_EQ(GetTask(base, 11), 1);
  EXPECT_EQ(TaskOf(base, 11).progress, 10);
}

TEST(LootBox, HoldsWhatItsStarsPromise) {
  using Span = std::pair<int, int>;
  const struct {
    int stars;
    std::size_t kinds;
    Item item;
    Span amounts;  // Of a gun, its levels.
  } cases[] = {{0, 8, Item::Wood, {50, 99}}, {0, 8, Item::Medkits, {10, 29}}, {1, 10, Item::Fuel, {15, 89}},
               {1, 10, Item::Gun, {1, 1}},   {2, 2, Item::Details, {3, 14}},  {2, 2, Item::Gun, {2, 3}},
               {3, 1, Item::Gun, {3, 5}}};
  Random random(1);
  for (const auto& expected : cases) {
    std::map<Item, Span> seen;
    for (int i = 0; i < 10'000; ++i) {
      const Goods loot = DrawLoot(expected.stars, random);
      const int amount = loot.item == Item::Gun ? loot.gun.lvl : loot.count;
      Span& span = seen.try_emplace(loot.item, amount, amount).first->second;
      span = {std::min(span.first, amount), std::max(span.second, amount)};
    }
    // The kinds are counted before the lookup below, because operator[] would insert an item that
    // was not drawn.
    EXPECT_EQ(seen.size(), expected.kinds);
    EXPECT_EQ(seen[expected.item], expected.amounts) << expected.stars << NameOf(expected.item);
  }
}

TEST(Looter, CarriesMoreAsTheDaysPass) {
  Random random(1);
  for (const auto& [day, mostFood] : {std::pair{1, 1}, {12, 1}, {13, 2}, {900, 49}}) {
    int most = 0;
    for (int i = 0; i < 1000; ++i) most = std::max(most, LooterRules::DrawSack(day, random)[2].count);
    EXPECT_EQ(most, mostFood) << day;
  }
}

}  // namespace
}  // namespace dunmere
