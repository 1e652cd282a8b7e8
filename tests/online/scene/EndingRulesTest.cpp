/*
 * Checks the rules for what a finished game leaves behind: its score against the best one, and the
 * base that follows a loss or a reset. The rules change the record they are given in place, so
 * each test reads that record afterwards.
 */
#include <gtest/gtest.h>

#include "online/scene/ending/EndingRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

TEST(Ending, OnlyAHigherScoreIsANewBest) {
  EXPECT_EQ((GameResult{10, 5, 8}.Score()), -30);
  EXPECT_EQ((GameResult{100'000, 100'000, 0}.Score()), std::numeric_limits<int>::max());

  OfflineScore best{.score = 40};
  // A tie is no record: 40 against 40 returns false and leaves the flag unset.
  EXPECT_FALSE(NoteScore(best, 40));
  EXPECT_EQ(best, (OfflineScore{40, false}));
  EXPECT_TRUE(NoteScore(best, 41));
  EXPECT_EQ(best, (OfflineScore{41, true}));
}

TEST(Ending, ALostBaseLeavesOneArmedHeir) {
  Random random(1);
  KVMRJSON base = LateGameBase();
  EXPECT_EQ(LoseBase(base, RealTables().names, random).day, 120);
  ASSERT_EQ(Count(base.ppl), 1);
  EXPECT_NE(base.FindGunOf(base.ppl[0].id), nullptr);
}

TEST(Ending, AnOnlineResetKeepsTicketsAndTimers) {
  Random random(1);
  KVMRJSON base = LateGameBase();
  base.dltm = "2026-12-27 12:00:00";
  base.mrkt = {"lot"};
  base.t3 = 2;
  // The reset overwrites base, so the values that must survive it are compared with this copy.
  const KVMRJSON old = base;
  ResetOnlineBase(base, RealTables().names, random);
  EXPECT_EQ(std::tie(base.tic, base.rpr, base.dltm, base.mrkt), std::tie(old.tic, old.rpr, old.dltm, old.mrkt));
  EXPECT_EQ(std::tuple(base.day, base.t3, base.fuel, Count(base.guns), Count(base.fncs)), std::tuple(1, 0, 0, 1, 0));
}

}  // namespace
}  // namespace dunmere
