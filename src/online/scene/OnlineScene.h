#pragma once

#include "online/scene/FramedScene.h"
#include "online/scene/RecordOperations.h"

namespace dunmere {

/// A scene of the online or the offline game, which works on a base record.
class OnlineScene : public FramedScene {
 public:
  OnlineScene(Carrier& carrier, PauseOptions options);

  SceneContext& context;
};

}  // namespace dunmere
