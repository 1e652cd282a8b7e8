#pragma once

#include "engine/world/World.h"

namespace dunmere {

/// One screen of the game. Its controller derives from this and sets it up in its constructor.
class Scene {
 public:
  explicit Scene(Engine& engine) : world(engine), routines_(engine.time) {}
  virtual ~Scene() = default;

  World world;

  virtual void Update() {
    OnUpdate();
    routines_.Update();
    world.Update();
  }

  /// Escape, or Back on a phone, that no panel used.
  virtual void OnBack() {}
  /// The last call before the window closes: the moment to save.
  virtual void OnWindowClose() {}

 protected:
  virtual void OnUpdate() {}
  RoutineHandle Run(Routine routine) { return routines_.Run(std::move(routine)); }

 private:
  Routines routines_;
};

}  // namespace dunmere
