#include <gtest/gtest.h>

#include "classic/home/HomeRecord.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace dunmere::classic {
namespace {

class HomeRecordTest : public testing::Test {
 protected:
  KVMRXML OnDisk() {
    XML stored(folder.Path(), carrier.settings);
    EXPECT_EQ(WarningCode(stored.Load()), "");
    return stored.kvmrxml;
  }

  TempFolder folder;
  ManualClock clock{*ParseDate("2026-12-26 12:00:00")};
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Carrier carrier{engine, canvas,
                  Host{.assetFolder = AssetFolder(), .dataFolder = folder.Path(), .clock = clock, .isSandboxed = true}};
  SceneFrame frame{carrier};
};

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
