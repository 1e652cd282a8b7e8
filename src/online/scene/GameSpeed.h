#pragma once

#include "engine/Engine.h"
#include "engine/routine/Routines.h"

namespace dunmere {

/// The scene's time scale, and the pitch of its sounds that goes with it.
class GameSpeed {
 public:
  explicit GameSpeed(Engine& engine) : engine_(engine), routines_(engine.time) {}

  /// What the player chose: 1, 2 or 4.
  int Chosen() const { return chosen_; }
  bool InSlowMo() const { return slowMotion_.IsRunning(); }

  /// On to the next speed, unless time is slowed or frozen.
  void ChangeSpeed();
  void DefaultSpeed();
  /// Until `DefaultSpeed`.
  void Freeze();
  /// A headshot: time sinks to a halt, and climbs back.
  void SlowMotion();

  void Update() { routines_.Update(); }

 private:
  Routine SlowMotionProcess();
  void SetScale(float scale);

  Engine& engine_;
  int chosen_ = 1;
  Routines routines_;
  RoutineHandle slowMotion_;
};

}  // namespace dunmere
