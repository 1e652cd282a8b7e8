#include <gtest/gtest.h>

#include "Balance.h"
#include "core/Math.h"
#include "online/economy/quest/QuestRules.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// Whole runs through the real game, a few seeds each: enough to catch a table change that bends the curve, which
// `dunmere-balance` measures over more seeds.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4};

TEST(Curve, EveryNewBaseWinsItsFirstDay) {
  for (const std::uint64_t seed : kSeeds) {
    TempFolder folder;
    const RunResult run = PlayRun(Strategy::FirstDay, seed, folder.Path(), 1);
    EXPECT_FALSE(run.fell) << "seed " << seed;
    EXPECT_EQ(run.daysSurvived, 1) << "seed " << seed;
  }
}

TEST(Curve, ABaseLeftAloneFallsBetweenTheFourthAndFifteenthDay) {
  for (const std::uint64_t seed : kSeeds) {
    TempFolder folder;
    const RunResult run = PlayRun(Strategy::Passive, seed, folder.Path(), 20);
    EXPECT_TRUE(run.fell) << "seed " << seed;
    EXPECT_GE(run.daysSurvived + 1, 4) << "seed " << seed;
    EXPECT_LE(run.daysSurvived + 1, 15) << "seed " << seed;
  }
}

// The scripted player who raids, re-arms, trades and builds should usually raid and still stand after its first
// week, and last longer than a base left alone. On the game's own prices and loot it runs short of bullets, food
// and water soon after: dunmere-balance shows how far each seed gets.
TEST(Curve, AnActivePlayerUsuallyOutlastsItsFirstWeekAndABaseLeftAlone) {
  constexpr int kLastDay = 20;
  constexpr int kWeek = 7;
  int activeDays = 0;
  int passiveDays = 0;
  int raiding = 0;
  int standing = 0;
  for (const std::uint64_t seed : kSeeds) {
    TempFolder activeFolder;
    const RunResult active = PlayRun(Strategy::Active, seed, activeFolder.Path(), kLastDay);
    TempFolder passiveFolder;
    const RunResult passive = PlayRun(Strategy::Passive, seed, passiveFolder.Path(), kLastDay);
    activeDays += active.daysSurvived;
    passiveDays += passive.daysSurvived;
    if (active.raids > 0) ++raiding;
    if (active.daysSurvived >= kWeek) ++standing;
  }
  EXPECT_GT(activeDays, passiveDays);
  EXPECT_GE(raiding, Count(kSeeds) - 1);
  EXPECT_GE(standing, Count(kSeeds) - 1);
}

TEST(Curve, APreparedSquadUsuallyTakesTheLab) {
  constexpr int kStorms = 6;
  int won = 0;
  for (std::uint64_t seed = 1; seed <= kStorms; ++seed) {
    TempFolder folder;
    won += StormLab(seed, folder.Path(), QuestRules::kLabGuards).won ? 1 : 0;
  }
  EXPECT_GE(won, kStorms / 2);
}

}  // namespace
}  // namespace dunmere
