#pragma once

#include <gtest/gtest.h>

#include "core/Folders.h"
#include "engine/world/World.h"

namespace dunmere {

/// A silent engine with the real assets and an empty world.
class WorldTest : public testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.time.BeginFrame();
      world.Update();
      engine.audio.Update(Time::kFrameSeconds);
    }
  }
  void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * Time::kFramesPerSecond)); }

  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  World world{engine};
};

}  // namespace dunmere
