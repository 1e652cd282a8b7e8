/*
 * Checks how wanted orders are drawn, matched against the pens and paid out, with names and card
 * data taken from the game's own tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "online/economy/wanted/WantedRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using namespace WantedRules;

TEST(Wanted, ASetHasTwoToFiveOrdersAndNoSchemeThatCannotBePaid) {
  KVMRJSON base;
  // With each gun's scheme at the top, a Scheme award would have nothing left to raise, so the
  // draw must leave it out.
  base.schm.assign(kGunCount, kTopScheme);
  Random random(1);
  std::set<int> sizes;
  std::set<std::string> awards;
  for (int i = 0; i < 200; ++i) {
    WantedGenerate(base, *ParseDate("2026-12-26 20:00:00"), RealTables().names, random);
    sizes.insert(Count(base.wnt));
    for (const OnlineWanted& order : base.wnt) {
      awards.insert(order.zaw);
      EXPECT_GT(order.zac, 0);
    }
  }
  // The set's time stands six hours after the 20:00 at which it was generated, across midnight.
  EXPECT_EQ(base.wtm, "2026-12-27 02:00:00");
  EXPECT_EQ(sizes, (std::set{2, 3, 4, 5}));
  EXPECT_EQ(Count(awards), kEnumCount<Item> - 1);
  EXPECT_FALSE(awards.contains("Scheme"));
}

TEST(Wanted, TakesTheWeakestThatWillDoAndOfEqualsTheLast) {
  const struct {
    std::vector<int> levels;
    std::optional<int> match;
    // This is a level, while match is an index. Of the levels 4 and 2 neither reaches 5, and the 2
    // reported belongs to the zombie at index 1.
    std::optional<int> lowLevel;
  } cases[] = {{{7, 7}, 1, {}}, {{5, 9}, 0, {}}, {{4, 2}, {}, 2}, {{}, {}, {}}};
  for (const auto& expected : cases) {
    KVMRJSON base;
    for (const int level : expected.levels) base.zmbs.push_back({.skin = 3, .lvl = level});
    base.zmbs.push_back({.skin = 4, .lvl = 5});
    const PenCheck check = CheckPens(base, {.zid = 3, .zlv = 5});
    EXPECT_EQ(check.match, expected.match);
    EXPECT_EQ(check.lowLevel, expected.lowLevel);
  }
}

TEST(Wanted, ASchemeWithNoSlotLeftIsPaidInDetails) {
  KVMRJSON base;
  base.schm.assign(kGunCount, kTopScheme);
  base.wnt = {{.zid = 3, .zlv = 5, .zaw = "Scheme", .zac = 1}};
  Random random(1);
  EXPECT_FALSE(WantedComplete(base, 0, RealTables().cardData, random));
  base.zmbs = {{.skin = 3, .lvl = 5}};
  EXPECT_TRUE(WantedComplete(base, 0, RealTables().cardData, random));
  // One Scheme becomes one detail; the attempt above, with no zombie to hand over, paid nothing.
  EXPECT_EQ(base.dtl, 1);
}

}  // namespace
}  // namespace dunmere
