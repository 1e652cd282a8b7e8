#pragma once

#include "support/HomeYard.h"
#include "support/WorldTest.h"

namespace dunmere {

/// A zombie's health that only a headshot ends.
inline constexpr float kTough = 100000;

class WaveTest : public WorldTest, public HomeYard {
 protected:
  WaveTest() : HomeYard(world) {}

  /// Says whether it came true within that many game seconds.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 60) {
    for (const float end = engine.time.Now() + seconds; !holds() && engine.time.Now() < end;) RunFrames(1);
    return holds();
  }

  void PointAt(InputEvent::Kind kind, Vec2 at) {
    world.HandlePointer({.kind = kind, .position = world.camera.ToPixels(at)});
    RunFrames(1);
  }
};

}  // namespace dunmere
