/*
 * Checks the rules of the assault on the lab: how the guards grow back, how the fight's end
 * settles the episode, where the guards stand and what a win brings. Each test works on a plain
 * record or plan with no scene running. Where a rule draws at random, it is repeated over many
 * seeds and held to its range.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Locale.h"
#include "online/combat/house/HouseLayout.h"
#include "online/economy/quest/QuestRules.h"
#include "online/outing/OutingResultPanel.h"
#include "online/raid/lab/LabRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using namespace LabRules;

TEST(LabRules, GuardsGrowBackByATenthUpToFifty) {
  const struct {
    int gl3;
    int grown;
  } cases[] = {
      {50, 50},                              // full: nothing grows
      {49, 50},                              // 49 + 4, held at 50
      {44, 48}, {25, 27}, {10, 11}, {9, 9},  // a tenth of 9 is none
      {1, 1},   {0, 1},                      // never fewer than one when the lab opens
  };
  for (const auto& [gl3, grown] : cases) {
    // The rule takes a generator, yet for these numbers every seed must give the same result.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random random(seed);
      EXPECT_EQ(RegrowGuards(gl3, random), grown) << gl3;
    }
  }
}

TEST(LabRules, TheAssaultsEndDecidesTheScientistsEpisode) {
  const struct {
    bool isWin;
    int standing;
    int gl3;
    bool isDone;
  } cases[] = {
      {true, 0, 0, true},
      {true, 3, 0, true},  // a win frees her whatever corpses still lie about
      {false, 7, 7, false},
      {false, 0, 0, true},  // lost with no guard left standing: they are gone all the same
  };
  for (const auto& [isWin, standing, gl3, isDone] : cases) {
    KVMRJSON base;
    base.gle = static_cast<int>(Episode::Scientist);
    // Starts at 44 so that the outcome shows what is stored: with 7 left standing the record ends
    // at 7, not at 44 less something.
    base.gl3 = 44;
    SettleGuards(base, isWin, standing);
    EXPECT_EQ(base.gl3, gl3);
    // Asked before NextEpisode, which moves the record on to the laboratory when the episode is
    // done.
    EXPECT_EQ(QuestRules::IsEpisodeDone(base), isDone);
    EXPECT_EQ(QuestRules::NextEpisode(base), isDone);
    EXPECT_EQ(base.gle, static_cast<int>(isDone ? Episode::Laboratory : Episode::Scientist));
  }
}

TEST(LabRules, GuardsStandOnTheFourFloorsOfTheBuilding) {
  std::set<int> floors;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    const HousePlan plan = PlanLab(kMaxGuards, random);
    ASSERT_EQ(plan.rooms, kLabRooms);
    ASSERT_EQ(Count(plan.roomPictures), kLabRooms);
    ASSERT_EQ(Count(plan.defenders), kMaxGuards);
    for (const DefenderPlan& guard : plan.defenders) {
      floors.insert(guard.floor);
      // The floor drawn for a guard sets the span in which he must stand, so his position is
      // checked against his own floor and not against the whole building.
      const FloorSpan span = SpanOfFloor(guard.floor, kLabRooms);
      EXPECT_GE(guard.position.x, span.minX);
      EXPECT_LE(guard.position.x, span.maxX);
      EXPECT_GE(guard.position.y, span.minY);
      EXPECT_LE(guard.position.y, span.maxY);
      EXPECT_EQ(guard.minX, span.minX);
      // The right edge is the same on each floor; only the left edge follows the span.
      EXPECT_FLOAT_EQ(guard.maxX, 7.7f);
      EXPECT_GE(guard.depth, 2);
      EXPECT_LE(guard.depth, 4);
      EXPECT_TRUE(guard.zhealth >= 180 && guard.zhealth <= 360);
      EXPECT_TRUE(guard.damage >= 120 && guard.damage <= 240);
      EXPECT_TRUE(guard.isMilitary && guard.isLab);
    }
  }
  // Holds for the 40 plans taken together; a single plan need not use every floor.
  EXPECT_EQ(floors, (std::set<int>{0, 1, 2, 3}));
  // Only the right-hand room stands on the top floor.
  EXPECT_FLOAT_EQ(SpanOfFloor(3, kLabRooms).minX, 3.9f);
  EXPECT_FLOAT_EQ(SpanOfFloor(0, kLabRooms).minX, -8.5f);
}

TEST(LabRules, AWinFreesTheScientistFirstAndTakesTheGuardsStock) {
  // Bullets run from 10 for each enemy to one less than 24 for each: 9 enemies give 90 to 215.
  // Medkits run from half the enemies, rounded, to one less than their number: 50 enemies give 25
  // to 49.
  const struct {
    int totalEnemies;
    int minBullets, maxBullets;
    int minMedkits, maxMedkits;
  } cases[] = {
      {9, 90, 215, 4, 8},  // nint(4.5) is 4
      {1, 10, 23, 0, 0},   // no medkits, and so no row for them
      {50, 500, 1199, 25, 49},
  };
  for (const auto& [t, minBullets, maxBullets, minMedkits, maxMedkits] : cases) {
    int details = 0;
    constexpr int kDraws = 400;
    for (std::uint64_t seed = 1; seed <= kDraws; ++seed) {
      Random random(seed);
      // A fresh record for each seed, so that its counters afterwards are the loot of this one
      // win.
      KVMRJSON base;
      std::vector<OnlineRaidAwardItem> found;
      for (const SettlementLine& line : TakeLabLoot(base, t, random)) found.push_back(RowOf(line, RealTables()));
      ASSERT_FALSE(found.empty());
      EXPECT_EQ(found.front().count, Tr("glsc") + " (1)");
      EXPECT_EQ(found.front().icon, "icons/scientist");
      EXPECT_TRUE(base.blts >= minBullets && base.blts <= maxBullets) << t << ": " << base.blts;
      EXPECT_TRUE(base.meds >= minMedkits && base.meds <= maxMedkits) << t << ": " << base.meds;
      // One row for the scientist, one for each detail, and one each for bullets and medkits if
      // there are any. A single enemy yields no medkits, which leaves two rows plus the details.
      EXPECT_EQ(Count(found), 1 + base.dtl + (base.blts > 0 ? 1 : 0) + (base.meds > 0 ? 1 : 0));
      details += base.dtl;
    }
    // The average is a quarter of a detail for each win, however many guards there were. Over 400
    // draws that is about 100 details, give or take 28.
    EXPECT_NEAR(static_cast<float>(details) / kDraws, 0.25f, 0.07f) << t;
  }
}

}  // namespace
}  // namespace dunmere
