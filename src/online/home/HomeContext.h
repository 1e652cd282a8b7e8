#pragma once

#include "online/combat/house/House.h"
#include "online/home/actors/HomeGarrison.h"
#include "online/home/hud/BaseButtons.h"

namespace dunmere {

/// What the base's own features get beyond the scene: the world that they change, and their place in its interface.
struct HomeContext {
  SceneContext& scene;
  World& world;
  House& house;
  BaseButtons& buttons;
  HomeGarrison& garrison;

  /// Shows or hides the base buttons, the day counter and the next-day button.
  std::function<void(bool isShown)> HideInterface;
};

}  // namespace dunmere
