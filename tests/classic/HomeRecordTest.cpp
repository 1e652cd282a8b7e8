#include <gtest/gtest.h>

#include "HomeOnDisk.h"
#include "classic/home/HomeRecord.h"

namespace dunmere::classic {
namespace {

using HomeRecordTest = HomeOnDisk;

TEST_F(HomeRecordTest, TheRunEndsOnceAndNothingAfterwardsReachesTheNextRun) {
  HomeRecord home(frame);
  home.record.day = 3;
  home.record.killed = 10;
  home.record.dead = 2;
  home.record.totalkilled = 100;
  home.record.highscore = 24;
  ASSERT_TRUE(home.Save());

  const std::optional<FinalScore> run = home.GameOver();
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->score, 24);
  EXPECT_TRUE(run->highscore);  // a tie is a new high score
  // A second death in the same frame, or a late call, ends nothing more and saves nothing.
  home.record.bullets = 0;
  EXPECT_FALSE(home.GameOver().has_value());
  EXPECT_FALSE(home.Save());
  EXPECT_TRUE(home.IsOver());

  const KVMRXML next = OnDisk();
  EXPECT_EQ(next.totalkilled, 110);
  EXPECT_EQ(next.totaldays, 3);
  EXPECT_EQ(next.totaldead, 2);
  EXPECT_EQ(next.day, 1);
  EXPECT_EQ(next.killed, 0);
  EXPECT_EQ(next.bullets, 200);
  EXPECT_TRUE(next.newhighscore);
}

TEST_F(HomeRecordTest, QuittingLeavesForTheMenuWithoutSaving) {
  HomeRecord home(frame);
  home.record.day = 5;
  ASSERT_TRUE(home.Save());
  home.record.day = 6;  // mid-wave
  const SceneOperations operations = home.Operations();
  EXPECT_FALSE(operations.reset);
  engine.time.scale = 0;  // as the game over leaves it
  operations.quit();
  EXPECT_EQ(carrier.loader.leveltype, LevelType::MM);
  EXPECT_EQ(engine.time.scale, 1);
  EXPECT_EQ(OnDisk().day, 5);
}

}  // namespace
}  // namespace dunmere::classic
