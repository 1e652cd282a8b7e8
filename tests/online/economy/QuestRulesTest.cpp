/*
 * Checks when the quest moves on and what an assault on the lab costs, by calling the rules
 * directly on a base built in memory.
 */
#include <gtest/gtest.h>

#include "online/economy/quest/QuestRules.h"

namespace dunmere {
namespace {

using namespace QuestRules;

TEST(Quest, TheFirstEightAreAllNeededAndOnlyTheyAreGivenUp) {
  KVMRJSON base;
  base.gle = ToIndex(Episode::Zombies);
  for (const int look : {9, 1, 15, 22, 28, 33, 36}) base.zmbs.push_back({.skin = look});
  base.zmbs.push_back({.skin = 9, .id = "second"});
  EXPECT_FALSE(NextEpisode(base));
  // Skin 49 is the last one wanted. Skin 9 is in the pens twice, and the first of the two is given
  // up, so "second" stays.
  base.zmbs.push_back({.skin = 49});
  EXPECT_TRUE(NextEpisode(base));
  ASSERT_EQ(base.zmbs.size(), 1);
  EXPECT_EQ(base.zmbs[0].id, "second");
}

TEST(Quest, AnAssaultOnTheLabCostsAnHourEvenWhenItIsFree) {
  const struct {
    bool isFree;
    int hours;
    bool starts;
    // A free start takes the hours from 0 to -1 and uses up the flag.
    int hoursLeft;
  } cases[] = {{false, 1, true, 0}, {false, 0, false, 0}, {true, 0, true, -1}};
  for (const auto& expected : cases) {
    KVMRJSON base;
    base.raid = expected.isFree;
    base.rdtm = expected.hours;
    EXPECT_EQ(LaunchLab(base), expected.starts);
    EXPECT_EQ(base.rdtm, expected.hoursLeft);
    EXPECT_FALSE(base.raid);
  }
}

}  // namespace
}  // namespace dunmere
