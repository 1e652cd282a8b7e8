/*
 * Drives ApplyEvent and DrawEvent over small homes built by TestHome and compares the record and
 * the returned outcome with what each numbered event should do. ApplyEvent changes the record in
 * place, so cases start from a fresh home or copy the old one first. Tables of cases pin the exact
 * results, while loops over seeds pin the range or the full set of what chance can bring. Gun
 * names come from the shared RealTables.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "classic/ClassicHome.h"
#include "classic/rules/EventRules.h"
#include "support/GameData.h"

namespace dunmere::classic {
namespace {

// Builds a new generator on every call, so the same seed and record give the same result. An empty
// optional means that the event did not apply.
std::optional<EventOutcome> Apply(KVMRXML& record, int event, std::uint64_t seed = 1, int gamelvl = 1) {
  Random random(seed);
  return ApplyEvent(record, event, gamelvl, RealTables().gunsData, random);
}

TEST(EventRules, EachEventHoldsBackWhenItsPreconditionFails) {
  // The rows sit on both sides of each threshold. Event 11 is refused with one survivor and
  // applies with two, events 7 to 9 turn on a stock of 0 or 1, and events 1, 2, 3 and 6 apply even
  // to an empty home.
  const struct {
    int event;
    int survivors;
    int stock;  ///< Of every kind.
    bool applies;
  } cases[] = {
      {0, 0, 10, false},  {0, 1, 10, true},   {1, 0, 0, true},   {2, 0, 0, true},    {3, 0, 0, true},
      {4, 0, 10, false},  {4, 1, 10, true},   {5, 0, 10, false}, {5, 1, 10, true},   {6, 0, 0, true},
      {7, 0, 0, false},   {7, 0, 1, true},    {8, 0, 0, false},  {8, 0, 1, true},    {9, 0, 0, false},
      {9, 0, 1, true},    {10, 0, 10, false}, {10, 1, 10, true}, {11, 1, 10, false}, {11, 2, 10, true},
      {12, 0, 10, false}, {12, 1, 10, true},
  };
  for (const auto& [event, survivors, stock, applies] : cases) {
    SCOPED_TRACE(testing::Message() << "event " << event << ", " << survivors << " survivors, stock " << stock);
    KVMRXML record = TestHome(survivors);
    // Overrides the 200 bullets and the tens of everything else from TestHome, so that a stock of
    // 0 really leaves nothing of the seven kinds to lose.
    record.bullets = record.food = record.water = record.wood = record.stone = record.metal = record.medkits = stock;
    const KVMRXML before = record;
    const auto outcome = Apply(record, event);
    EXPECT_EQ(outcome.has_value(), applies);
    // The whole record is compared, so an event has to test its precondition before it changes
    // anything.
    if (!outcome) EXPECT_EQ(record, before);
    if (outcome) EXPECT_EQ(outcome->event, event);
  }
}

TEST(EventRules, WhatEachEventDoesAndReports) {
  // All survivors of TestHome are called Ann, so the expected text holds whichever of them the
  // draw picks.
  const struct {
    int event;
    int survivors;
    const char* report;
  } cases[] = {
      {0, 2, "Ann [event0][eventfreepeople]: +2"},
      {6, 3, "[event6][eventfreepeople]: -3"},
      {10, 1, "Ann [event10][eventpeople]: -1"},
      {11, 2, "Ann [event11] Ann.\r\n[eventpeople]: -2"},
      {12, 1,
       "Ann [event12][eventpeople]: -1\r\n[eventguns]: -1\r\n[eventbullets]: -0\r\n[eventfood]: -0\r\n"
       "[eventwater]: -0"},
  };
  for (const auto& [event, survivors, report] : cases) {
    SCOPED_TRACE(testing::Message() << "event " << event);
    KVMRXML record = TestHome(survivors);
    // A deserter takes less than a quarter of each stock. A quarter of 3 is 0.75, so he takes 0,
    // and the report of event 12 still lists those lines as -0.
    record.bullets = record.food = record.water = 3;
    const auto outcome = Apply(record, event);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(Joined(outcome->report), report);
  }
}

TEST(EventRules, EachEventTellsWhoAndWhatItIsAbout) {
  const struct {
    int event;
    int survivors;
    // The second value is set for the people of events 10 and 11 and left at its default for the
    // others, the deserter of event 12 among them.
    std::vector<Concerned> people;
    const char* stock;
  } cases[] = {
      {0, 1, {{1}}, ""},  {1, 0, {}, "food"},    {4, 1, {{1}}, ""},        {6, 2, {}, ""},
      {7, 0, {}, "food"}, {8, 0, {}, "bullets"}, {10, 1, {{1, true}}, ""}, {11, 2, {{1, true}, {2, true}}, ""},
      {12, 1, {{1}}, ""},
  };
  for (const auto& [event, survivors, people, stock] : cases) {
    SCOPED_TRACE(testing::Message() << "event " << event);
    KVMRXML record = TestHome(survivors);
    auto outcome = Apply(record, event);
    ASSERT_TRUE(outcome);
    // Event 11 concerns two people and may name them in either order, so they are sorted by head,
    // which TestHome numbers from 1.
    std::ranges::sort(outcome->people, {}, &Concerned::head);
    EXPECT_EQ(outcome->people, people);
    EXPECT_EQ(outcome->stock, stock);
    EXPECT_EQ(outcome->gun.has_value(), event == 4);
    // A found gun is appended to the home's list, so the last entry has to be the one that the
    // outcome names.
    if (outcome->gun) EXPECT_EQ(*outcome->gun, record.guns.back().Gun);
  }
  // A windfall or a loss of any kind names the stock that it changed.
  for (const int event : {2, 9}) {
    // Forty seeds let the draw fall on different kinds of stock.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      KVMRXML record = TestHome(0);
      const KVMRXML before = record;
      const auto outcome = Apply(record, event, seed);
      ASSERT_TRUE(outcome);
      const std::map<std::string, int> changes = {
          {"bullets", record.bullets - before.bullets}, {"food", record.food - before.food},
          {"water", record.water - before.water},       {"wood", record.wood - before.wood},
          {"stone", record.stone - before.stone},       {"metal", record.metal - before.metal},
          {"medkits", record.medkits - before.medkits}};
      // Checks both directions: the stock named in the outcome must have changed, and one that is
      // not named must not have.
      for (const auto& [name, change] : changes) EXPECT_EQ(change != 0, name == outcome->stock) << name;
    }
  }
}

TEST(EventRules, PeopleLostAndTheirGuns) {
  KVMRXML record = TestHome(2);
  ASSERT_TRUE(Apply(record, 11)->peopleChanged);
  EXPECT_TRUE(record.people.empty());
  EXPECT_EQ(record.dead, 2);
  // TestHome(2) starts with three actions, one for the player and one for each survivor. Losing
  // both survivors leaves the player's own.
  EXPECT_EQ(record.actions, 1);
  // The guns of the dead stay in the home with an empty owner, while the player's gun keeps his ID
  // and is not counted.
  EXPECT_EQ(std::ranges::count(record.guns, std::string(), &Guns::Owner), 2);

  // A deserter takes his gun and less than a quarter of each stock, and is not counted as dead.
  record = TestHome(1);
  record.bullets = record.food = record.water = 3;
  Apply(record, 12);
  EXPECT_TRUE(record.people.empty());
  // Of the two guns, the player's remains, for the deserter's is removed and not just left without
  // an owner.
  EXPECT_EQ(record.guns.size(), 1u);
  // Three stocks of 3 stay whole, since less than a quarter of 3 rounds down to nothing.
  EXPECT_EQ(record.bullets + record.food + record.water, 9);
  EXPECT_EQ(record.dead, 0);
  EXPECT_EQ(record.actions, 1);
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    KVMRXML rich = TestHome(1);
    rich.bullets = 100;
    Apply(rich, 12, seed);
    // The share is strictly less than a quarter: of 100 bullets at most 24 go, which leaves 76 or
    // more.
    EXPECT_GT(rich.bullets, 75);
  }
}

TEST(EventRules, LossesNeverGoBelowZero) {
  // Event 8 takes from the bullets and event 7 from the food. One of either falls to exactly 0,
  // three bullets fall to 2, and the other stock stays as it was.
  const struct {
    int event, bullets, food, bulletsAfter, foodAfter;
  } cases[] = {{8, 1, 5, 0, 5}, {8, 3, 5, 2, 5}, {7, 5, 1, 5, 0}};
  for (const auto& [event, bullets, food, bulletsAfter, foodAfter] : cases) {
    KVMRXML record = TestHome(0);
    record.bullets = bullets;
    record.food = food;
    ASSERT_TRUE(Apply(record, event));
    EXPECT_EQ(record.bullets, bulletsAfter);
    EXPECT_EQ(record.food, foodAfter);
  }
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    KVMRXML record = TestHome(0);
    record.bullets = record.food = record.water = record.wood = record.stone = record.metal = record.medkits = 1;
    // A seed for which event 9 does not apply is passed over, as its record then has nothing to
    // show.
    if (Apply(record, 9, seed)) {
      for (int stock :
           {record.bullets, record.food, record.water, record.wood, record.stone, record.metal, record.medkits})
        EXPECT_GE(stock, 0);
    }
  }
}

TEST(EventRules, WindfallsAddToOneStock) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    KVMRXML record = TestHome(0);
    record.food = 100;
    const auto outcome = Apply(record, 1, seed);
    // Event 1 brings between 2 and 39 food on top of the 100.
    EXPECT_GE(record.food, 102);
    EXPECT_LT(record.food, 140);
    KVMRXML windfall = TestHome(0);
    const auto two = Apply(windfall, 2, seed);
    const int total = windfall.bullets + windfall.food + windfall.water + windfall.wood + windfall.stone +
                      windfall.metal + windfall.medkits;
    // An empty home starts with 200 bullets and six stocks of 10, so 260 in all. Event 2 must add
    // at least 1 and at most 99 to that sum.
    EXPECT_GE(total, 261);
    EXPECT_LE(total, 260 + 99);
    EXPECT_EQ(two->report.size(), 4u);
  }
}

TEST(EventRules, AFoundGunIsStoredAtALevelUpToTwoAboveTheGameLevel) {
  const struct {
    // The level found runs from 1 to the game level plus two, so game level 4 gives 1 to 6.
    int gamelvl;
    std::set<int> levels;
  } cases[] = {{1, {1, 2, 3}}, {4, {1, 2, 3, 4, 5, 6}}};
  for (const auto& [gamelvl, levels] : cases) {
    std::set<int> found;
    std::set<GunType> types;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      KVMRXML record = TestHome(1);
      // Even seeds run event 4 and odd ones event 5, so both ways of finding a gun must keep the
      // same rules. Both need the one survivor made above.
      const auto outcome = Apply(record, 4 + static_cast<int>(seed % 2), seed, gamelvl);
      ASSERT_TRUE(outcome);
      // The player's gun, the survivor's and the found one.
      ASSERT_EQ(record.guns.size(), 3u);
      const Guns& gun = record.guns.back();
      EXPECT_EQ(gun.Owner, "");
      found.insert(gun.Lvl);
      types.insert(gun.Gun);
      EXPECT_NE(Joined(outcome->report).find(RealTables().gunsData[gun.Gun].gunName + " [lvl] "), std::string::npos);
    }
    EXPECT_EQ(found, levels);
    // All 19 classic gun types have to turn up within the 300 seeds, so none may be left out of
    // the draw.
    EXPECT_EQ(types.size(), 19u);
  }
}

TEST(EventRules, TheHarshEventsWaitForTheEighthDay) {
  std::set<int> early, late;
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    Random random(seed);
    // Nobody but the player lives here, yet events 0, 4 and 5 are still expected below. DrawEvent
    // does not look at an event's precondition; ApplyEvent refuses it later.
    KVMRXML record = TestHome(0);
    record.day = 7;
    early.insert(DrawEvent(record, random));
    record.day = 8;
    late.insert(DrawEvent(record, random));
  }
  EXPECT_EQ(early, (std::set<int>{0, 1, 2, 3, 4, 5}));
  // Thirteen different numbers, as many as the events 0 to 12 tried above.
  EXPECT_EQ(late.size(), 13u);
}

}  // namespace
}  // namespace dunmere::classic
