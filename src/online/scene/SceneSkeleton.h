#pragma once

#include "online/scene/OnlineScene.h"
#include "online/scene/ending/GameOverPanel.h"

namespace dunmere {

/// What surrounds the play of every scene of the base record with a fight in it: speed, pause and game over.
class SceneSkeleton : public OnlineScene {
 public:
  SceneSkeleton(Carrier& carrier, PauseOptions options) : OnlineScene(carrier, std::move(options)), gameOver(context) {}

  GameOverPanel gameOver;
};

}  // namespace dunmere
