/*
 * Drives the game's speed control frame by frame on a silent engine and reads the resulting time
 * scale.
 */
#include <gtest/gtest.h>

#include "core/Folders.h"
#include "online/scene/GameSpeed.h"

namespace dunmere {
namespace {

class GameSpeedTest : public testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.time.BeginFrame();
      speed.Update();
    }
  }

  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  GameSpeed speed{engine};
};

TEST_F(GameSpeedTest, ASlowMotionHaltsTimeAndGivesBackTheChosenSpeed) {
  speed.ChangeSpeed();
  speed.ChangeSpeed();
  speed.SlowMotion();
  // Frames are counted, not scaled seconds: the slow motion must get from a scale of 0 back to 4
  // by frame 40.
  RunFrames(10);
  EXPECT_EQ(engine.time.scale, 0);
  RunFrames(15);
  speed.SlowMotion();
  speed.ChangeSpeed();
  RunFrames(15);
  EXPECT_FALSE(speed.InSlowMo());
  EXPECT_EQ(engine.time.scale, 4);
  speed.ChangeSpeed();
  EXPECT_EQ(engine.time.scale, 1);
}

TEST_F(GameSpeedTest, NothingSetsFrozenTimeGoing) {
  speed.SlowMotion();
  // Freezing in the middle of a slow motion wins over it, and over both later calls.
  speed.Freeze();
  speed.SlowMotion();
  speed.ChangeSpeed();
  RunFrames(2);
  EXPECT_EQ(engine.time.scale, 0);
}

}  // namespace
}  // namespace dunmere
