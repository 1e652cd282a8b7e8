/*
 * Checks the rules for catching zombies and for gathering, first as plain functions on a base
 * record with a seeded Random, then with live ZombieCatch objects in a test world. The rule tests
 * set up a record, call one rule and compare what it returned or left in the record. The range
 * tests repeat a draw over many seeds, so that they see both that the limits hold and that the
 * draws come up to them. The world tests run frames between making or hitting a zombie and asking
 * which one lies at a point.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "online/combat/Arena.h"
#include "online/combat/Layers.h"
#include "online/economy/quest/QuestRules.h"
#include "online/raid/catch/CatchRules.h"
#include "online/raid/catch/ZombieCatch.h"
#include "online/raid/gathering/GatheringFind.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

using namespace CatchRules;

// Gives the base five hours, so that a test which varies only the pens is never refused for want
// of time. The ids pen0, pen1 and so on differ from the ids of a later catch, which lets a test
// tell old zombies from new.
KVMRJSON WithPens(int pens, int penned) {
  KVMRJSON base = FirstRunBase();
  base.rdtm = 5;
  base.zgn = pens;
  for (int i = 0; i < penned; ++i) base.zmbs.push_back({.skin = 3, .id = "pen" + std::to_string(i), .lvl = 1});
  return base;
}

TEST(ZombieCatchRules, RefusedWithoutTimePensOrRoom) {
  struct Case {
    int rdtm;
    int pens;
    int penned;
    std::optional<std::string_view> refusal;
  };
  // A pen holds 20: one pen with 20 is full and with 19 still has room, while two pens have room
  // at 20 and are full at 40. The first case lacks both time and pens and shows that time is
  // checked first.
  for (const Case test :
       {Case{0, 0, 0, "ocatchnotime"}, Case{-1, 1, 0, "ocatchnotime"}, Case{3, 0, 0, "ocatchnozagon"},
        Case{3, 1, 20, "ocatchnoplace"}, Case{3, 2, 40, "ocatchnoplace"}, Case{3, 1, 19, {}}, Case{1, 2, 20, {}}}) {
    KVMRJSON base = WithPens(test.pens, test.penned);
    base.rdtm = test.rdtm;
    EXPECT_EQ(CatchRefusal(base), test.refusal) << test.rdtm << " " << test.pens << " " << test.penned;
  }
}

TEST(ZombieCatchRules, FieldZombiesStayInTheirRanges) {
  std::set<int> fieldSizes;
  std::map<int, int> highestHealth;
  int highLevels = 0;
  constexpr int kDraws = 4000;
  for (std::uint64_t seed = 1; seed <= kDraws; ++seed) {
    // Each seed has its own generator, so a failing draw can be repeated from its seed. The field
    // size is drawn before the zombie from the same generator.
    Random random(seed);
    fieldSizes.insert(FieldSize(random));
    const FieldZombie zombie = RollFieldZombie(random);
    ASSERT_GE(zombie.lvl, 1);
    ASSERT_LE(zombie.lvl, 5);
    ASSERT_GE(zombie.health, 15);
    // The limit grows by 25 a level: 74 at level 1, 99 at level 2 and 174 at level 5.
    ASSERT_LE(zombie.health, zombie.lvl * 25 + 49) << zombie.lvl;
    highestHealth[zombie.lvl] = std::max(highestHealth[zombie.lvl], zombie.health);
    ASSERT_GE(zombie.exp, 0);
    ASSERT_LE(zombie.exp, 99);
    ASSERT_GE(zombie.skin, 0);
    ASSERT_LT(zombie.skin, kLookCount);
    ASSERT_GE(zombie.gait, 1);
    ASSERT_LE(zombie.gait, 3);
    // Each level above the first adds a quarter: 1 at level 1, 1.5 at level 3 and 2 at level 5.
    EXPECT_FLOAT_EQ(zombie.speedFactor, 1 + 0.25f * static_cast<float>(zombie.lvl - 1));
    // Of the 4000 draws about 400 should count here, and the check at the end allows 100 either
    // way.
    highLevels += zombie.lvl >= 4 ? 1 : 0;
  }
  // A set is sorted, so its first and last entries are the smallest and largest size drawn.
  // Equality asks that both ends really turn up.
  EXPECT_EQ(*fieldSizes.begin(), 8);
  EXPECT_EQ(*fieldSizes.rbegin(), 24);
  // The top of each common level's range is reached: a level-2 zombie may have 99.
  EXPECT_EQ(highestHealth[1], 74);
  EXPECT_EQ(highestHealth[2], 99);
  EXPECT_EQ(highestHealth[3], 124);
  // One in ten is of level 4 or 5.
  EXPECT_NEAR(highLevels, kDraws / 10, kDraws / 40);
}

TEST(ZombieCatchRules, CaughtZombieKeepsItsLookLevelAndOneDecimal) {
  Random random(7);
  const OnlineZZ zombie = Caught({.skin = 22, .lvl = 2, .health = 99, .exp = 0}, random);
  EXPECT_EQ(zombie.skin, 22);
  EXPECT_EQ(zombie.lvl, 2);
  // Health and experience go into the record as text with one decimal, even when they are whole
  // numbers or zero.
  EXPECT_EQ(zombie.hp, "99.0");
  EXPECT_EQ(zombie.exp, "0.0");
  EXPECT_EQ(zombie.id.size(), kShortIdLength);
  // A second catch from the same generator must still get an id of its own.
  EXPECT_NE(Caught({}, random).id, zombie.id);
}

TEST(ZombieCatchRules, PensTakeTheCatchWhileThereIsRoom) {
  struct Case {
    int pens;
    int penned;
    int caught;
    int expectPenned;
  };
  for (const Case test :
       {Case{1, 19, 3, 1}, Case{1, 0, 3, 3}, Case{2, 20, 5, 5}, Case{1, 20, 2, 0}, Case{1, 5, 0, 0}}) {
    KVMRJSON base = WithPens(test.pens, test.penned);
    // Starts above zero so that adding can be told from overwriting: 3 caught make 7, even in the
    // first case, where only one of them finds room.
    base.t3p = 4;
    std::vector<OnlineZZ> caught;
    for (int i = 0; i < test.caught; ++i) caught.push_back({.skin = 10 + i, .id = "new" + std::to_string(i), .lvl = 2});
    EXPECT_EQ(PenCatch(base, caught), test.expectPenned);
    // Must stop the test on failure, because the loop below reads the zombies behind the ones
    // already penned.
    ASSERT_EQ(Count(base.zmbs), test.penned + test.expectPenned);
    // In the order of the catch, and every one caught counts for the task.
    for (int i = 0; i < test.expectPenned; ++i) EXPECT_EQ(base.zmbs[test.penned + i].id, caught[i].id);
    EXPECT_EQ(base.t3p, 4 + test.caught);
  }
}

TEST(ZombieCatchRules, HintsNameWantedLooksAndTheCuresMissingOnes) {
  KVMRJSON base = WithPens(1, 0);
  EXPECT_TRUE(WantedLooks(base).empty());
  base.wnt = {{.zid = 9}, {.zid = 40}, {.zid = 9}};
  // Order and repeats are kept: look 9 is wanted twice and is named twice.
  EXPECT_EQ(WantedLooks(base), (std::vector<int>{9, 40, 9}));

  // The cure's eight are 1, 9, 15, 22, 28, 33, 36 and 49.
  base.zmbs = {{.skin = 9, .id = "a"}, {.skin = 49, .id = "b"}, {.skin = 2, .id = "c"}};
  base.gle = static_cast<int>(Episode::Zombies);
  // Each entry answers for the cure's look at the same place. Look 9 is second and 49 is eighth,
  // so those two are not missing; look 2 is none of the eight and changes nothing.
  EXPECT_EQ(MissingQuestLooks(base), (std::vector<bool>{true, false, true, true, true, true, true, false}));
  base.gle = static_cast<int>(Episode::Vaccine);
  // In another episode nothing counts as missing, though six looks still are, and the answer keeps
  // its eight entries.
  EXPECT_EQ(MissingQuestLooks(base), std::vector<bool>(8, false));
}

class ZombieCatchField : public WorldTest {
 protected:
  // Must stand before the arena, which is built from it: members are initialised in the order of
  // their declaration.
  KVMRJSON base = FirstRunBase();
  Arena arena{world, base, RealTables()};
};

TEST_F(ZombieCatchField, ADartCatchesOnceAndTheFallenTakesNoMore) {
  auto& zombie = world.Spawn<ZombieCatch>(arena.effects, RealTables().zombieData[5], FieldZombie{.skin = 5}, 3);
  zombie.position = {0, -3.8f};
  int caught = 0;
  zombie.onCaught = [&](const ZombieCatch&) { ++caught; };
  RunFrames(2);
  // Shows that this point does hit the zombie while it stands, without which the empty result at
  // the end would prove nothing.
  ASSERT_EQ(world.physics.OverlapPoint(zombie.Position() + Vec2{0, 0.3f}, kEnemyLayer).size(), 1u);
  zombie.TakeDamage();
  // Comes before any frame has run, so the zombie itself must remember that it is already caught.
  zombie.TakeDamage();
  RunFrames(2);
  EXPECT_EQ(caught, 1);
  EXPECT_TRUE(world.physics.OverlapPoint(zombie.Position() + Vec2{0, 0.3f}, kEnemyLayer).empty());
}

TEST_F(ZombieCatchField, TheDartTakesTheZombieSeenInFront) {
  // Puts every zombie on the same spot, so that only depth and order of making can decide between
  // them.
  const auto spawn = [&](int depth) -> ZombieCatch& {
    auto& zombie = world.Spawn<ZombieCatch>(arena.effects, RealTables().zombieData[5], FieldZombie{.skin = 5}, depth);
    zombie.position = {0, -3.8f};
    return zombie;
  };
  // The one in front came first, so that the order of making them does not decide.
  ZombieCatch& front = spawn(9);
  ZombieCatch& back = spawn(2);
  ZombieCatch& level = spawn(2);
  RunFrames(2);
  const Vec2 cross = front.Position() + Vec2{0, 0.3f};
  EXPECT_EQ(FrontmostAt(world, cross), &front);
  front.TakeDamage();
  RunFrames(1);
  // Of two drawn alike, the later is drawn over the earlier.
  EXPECT_EQ(FrontmostAt(world, cross), &level);
  level.TakeDamage();
  back.TakeDamage();
  RunFrames(1);
  EXPECT_EQ(FrontmostAt(world, cross), nullptr);
}

TEST(GatheringFindRules, EveryPlaceAndAmountWithinRange) {
  std::set<int> places;
  // The two start at the opposite ends of the range, so that the very first draw can already move
  // them.
  int least = GatheringFind::kMost;
  int most = GatheringFind::kLeast;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    Random random(seed);
    const GatheringFind find = GatheringFind::Draw(random);
    places.insert(find.place);
    least = std::min(least, find.amount);
    most = std::max(most, find.amount);
  }
  EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GE(least, 75);
  EXPECT_LE(most, 599);
  // The draws must also come within five of each end: some amount from 75 to 79 and some from 595
  // to 599.
  EXPECT_LT(least, 80);
  EXPECT_GT(most, 594);
}

TEST(GatheringFindRules, GatheringSpendsAnHourAndNeedsOne) {
  for (const int hours : {2, 1, 0, -1}) {
    KVMRJSON base = FirstRunBase();
    base.rdtm = hours;
    const KVMRJSON before = base;
    Random random(7);
    const std::optional<GatheringFind> found = GatheringFind::Gather(base, random);
    if (hours <= 0) {
      EXPECT_FALSE(found) << hours;
      // A refusal leaves the whole record as it was, so no hour is taken and no place gains.
      EXPECT_EQ(base, before) << hours;
      continue;
    }
    ASSERT_TRUE(found) << hours;
    // The expected record is the old one with one hour less and the find added. Comparing whole
    // records shows that nothing else changed.
    KVMRJSON expected = before;
    expected.rdtm = hours - 1;
    found->AddTo(expected);
    EXPECT_EQ(base, expected) << hours;
  }
}

TEST(GatheringFindRules, AddsToTheDrawnPlaceOnly) {
  struct Case {
    int place;
    CraftPlace KVMRJSON::* field;
  };
  for (const Case test :
       {Case{0, &KVMRJSON::lake}, Case{1, &KVMRJSON::well}, Case{2, &KVMRJSON::frst}, Case{3, &KVMRJSON::mine}}) {
    KVMRJSON base = FirstRunBase();
    // All four places start alike, so a find that lands in the wrong one shows up in the
    // comparison.
    base.lake = base.well = base.frst = base.mine = {.ppl = 2, .tls = 3, .ttl = 40, .last = 6};
    KVMRJSON expected = base;
    (expected.*test.field).ttl = 40 + 120;
    GatheringFind{.place = test.place, .amount = 120}.AddTo(base);
    EXPECT_EQ(base, expected) << test.place;
    // A place that was never set up holds the find alone.
    base.*test.field = {};
    GatheringFind{.place = test.place, .amount = 75}.AddTo(base);
    EXPECT_EQ(base.*test.field, (CraftPlace{.ttl = 75}));
  }
}

}  // namespace
}  // namespace dunmere
