#pragma once

#include "online/outing/OutingFrame.h"
#include "online/raid/houses/RaidHouses.h"

namespace dunmere {

/// What the raid's features share beyond the scene: its frame and fight, the houses of the map and the player's
/// profile.
struct RaidContext {
  SceneSkeleton& skeleton;
  SceneContext& scene;
  OutingFrame& frame;
  Arena& arena;
  RaidHouses& houses;
  /// Read with the scene's first online map; the attacks on other players' bases raise its score.
  OnlineUser& myData;
  /// What the raid's trader carries, drawn with the map that has one.
  OnlineTrader& traderItems;

  /// The top bar's counters have changed.
  ui::Action loadRes;
  /// The tutorial, the first time that a map is shown.
  ui::Action tutorialCheck;
};

}  // namespace dunmere
