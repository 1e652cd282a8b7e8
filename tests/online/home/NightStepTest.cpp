/*
 * Calls the rules of the night directly on base records, without a scene or a server, and checks
 * what they change. The functions under test alter the record in place and draw chance from a
 * Random with a fixed seed, so a failure can be repeated. Where chance decides, the tests accept a
 * range or gather the outcomes of many draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "online/home/night/NightStep.h"
#include "online/home/night/QuestStep.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using Kind = NightEvents::Kind;

// Cuts people and guns from the late base at the same count and leaves the other fields as on a
// first run. `people` must not exceed what the late base holds, since the iterators move on
// without a check.
KVMRJSON BaseOf(int people) {
  KVMRJSON base = FirstRunBase();
  const KVMRJSON large = LateGameBase();
  base.ppl.assign(large.ppl.begin(), large.ppl.begin() + people);
  base.guns.assign(large.guns.begin(), large.guns.begin() + people);
  base.day = 2;  // Its event takes nothing.
  return base;
}

TEST(NightStep, FeedsEveryoneAndOpensTheNight) {
  Random random(1);
  KVMRJSON base = BaseOf(1);
  base.ppl[0].spec = PeopleSpec::Hunter;
  base.trp = 10;
  base.car = 1;
  const NightReport report = NightStep(base, RealTables(), random);

  EXPECT_GE(report.food.gained, 10);
  // One person eats and drinks 2 of each, so 10 water becomes 8. The newcomer of this night is not
  // fed yet.
  EXPECT_EQ(base.food, 10 + report.food.gained - 2);
  EXPECT_EQ(base.wtr, 8);
  EXPECT_EQ(std::tuple(base.isd, base.raid, base.rdtm, base.btl), std::tuple(false, true, 14, 1));
  ASSERT_TRUE(report.newcomer);
  EXPECT_EQ(base.FindGunOf(base.ppl[1].id)->gun, report.newcomer->gun);
  EXPECT_TRUE(OnlineHelpers::GunIsShotgun(base.guns.back().gun));
  EXPECT_FALSE(NightStep(base, RealTables(), random).newcomer);
}

TEST(NightStep, AnEmptyPantryKillsNowAndThen) {
  // Three people need 6 food and find 3. All of it goes, and over the twenty seeds a night must
  // sometimes kill one person and sometimes nobody, but never more.
  const KVMRJSON three = BaseOf(3);
  std::set<int> tolls;
  for (int seed = 0; seed < 20; ++seed) {
    Random random(seed);
    KVMRJSON base = three;
    base.food = 3;
    const NightReport report = NightStep(base, RealTables(), random);
    const int dead = Count(report.deaths);
    tolls.insert(dead);
    EXPECT_EQ(std::tuple(report.food.consumed, report.water.consumed, base.food), std::tuple(3, 6, 0));
    EXPECT_EQ(std::tuple(Count(base.ppl), base.lost, base.t4p), std::tuple(3 - dead, dead, dead));
    for (const auto& death : report.deaths) EXPECT_EQ(base.FindGunOf(death.survivor.id), nullptr);
  }
  EXPECT_EQ(tolls, (std::set{0, 1}));
}

TEST(NightStep, PlacesNeedToolsAndRunOut) {
  Random random(1);
  KVMRJSON base;
  // Three people with two tools bring in nothing and leave the lake as it was. The mine has tools
  // enough but only 5 left, so it gives 5 and is empty.
  base.lake = {.ppl = 3, .tls = 2, .ttl = 50, .last = 7};
  base.mine = {.ppl = 2, .tls = 2, .ttl = 5};
  CraftResources(base, random);
  EXPECT_EQ(std::tuple(base.food, base.lake.ttl, base.lake.last), std::tuple(0, 50, 7));
  EXPECT_EQ(std::tuple(base.mtl, base.mine.ttl, base.mine.last), std::tuple(5, 0, 5));
}

TEST(QuestStep, TheVaccineStopsAtTenAndTheEpidemicMeetsResistance) {
  Random random(1);
  KVMRJSON base;
  base.gle = 5;
  base.gl6 = 9;
  for (int night = 0; night < 2; ++night) QuestStep(base, random);
  EXPECT_EQ(base.gl6, 10);

  base.gle = 6;
  // The empty entry is dropped and the other loses between 24 and 40 percent. If 680 is left, gl7p
  // should read about 1.36; the tolerance allows for its two decimals.
  base.gl7z = {"1000.00", "0.00"};
  QuestStep(base, random);
  ASSERT_EQ(Count(base.gl7z), 1);
  const float left = OnlineHelpers::MakeFloat(base.gl7z[0]);
  EXPECT_TRUE(left >= 600 && left <= 760) << left;
  EXPECT_NEAR(OnlineHelpers::MakeFloat(base.gl7p), left / 500, 0.006);

  base.gl7z.clear();
  QuestStep(base, random);
  EXPECT_EQ(base.gl7p, "0.00");
}

TEST(NightEvents, TakeNothingFromAnEmptyBase) {
  Random random(1);
  KVMRJSON base;
  // Goes through the kinds by number, so it covers those that lie between GunFind and PenBite in
  // the enum.
  for (int kind = ToIndex(Kind::GunFind); kind <= ToIndex(Kind::PenBite); ++kind) {
    EXPECT_FALSE(NightEvents(base, RealTables().gunsData, random).Happen(static_cast<Kind>(kind))) << kind;
  }
  EXPECT_EQ(base, KVMRJSON{});
}

TEST(NightEvents, CountTheDeadButNotDeserters) {
  // The fields are what is left of three people, three guns and one zombie. The dead count as lost
  // and leave their guns behind; a deserter is not counted and takes a gun along.
  const struct {
    Kind kind;
    int people, lost, guns, zombies;
  } cases[] = {{Kind::Illness, 2, 1, 3, 1},
               {Kind::Quarrel, 1, 2, 3, 1},
               {Kind::Desertion, 2, 0, 2, 1},
               {Kind::PenBreak, 3, 0, 3, 0},
               {Kind::PenBite, 2, 1, 3, 1}};
  Random random(1);
  for (const auto& expected : cases) {
    KVMRJSON base = BaseOf(3);
    base.zgn = 1;
    base.zmbs.resize(1);
    const auto event = NightEvents(base, RealTables().gunsData, random).Happen(expected.kind);
    EXPECT_EQ(event.value().tookPeople, expected.people < 3);
    EXPECT_EQ(std::tuple(Count(base.ppl), base.lost, Count(base.guns), Count(base.zmbs)),
              std::tuple(expected.people, expected.lost, expected.guns, expected.zombies));
    // The guns without an owner must be exactly as many as the dead.
    EXPECT_EQ(std::ranges::count_if(base.guns, &OnlineGuns::InStorage), expected.lost);
  }
}

TEST(NightEvents, AreAllLuckyInTheFirstWeek) {
  Random random(1);
  for (const int day : {7, 8}) {
    int mishaps = 0;
    for (int i = 0; i < 50; ++i) {
      KVMRJSON base = FirstRunBase();
      base.day = day;
      const auto event = NightEvents(base, RealTables().gunsData, random).RandomEvent();
      // No event at all counts as a mishap too, so day 7 must bring a lucky one in all 50 draws,
      // while day 8 needs one exception.
      mishaps += !event || !event->isLucky;
    }
    EXPECT_EQ(mishaps > 0, day == 8);
  }
}

}  // namespace
}  // namespace dunmere
