#pragma once

#include "online/combat/Arena.h"
#include "online/raid/houses/RaidHouses.h"
#include "online/scene/SceneSkeleton.h"

namespace dunmere {

/// What the raid's features share beyond the scene: its fight, the houses of the map and the player's profile.
struct RaidContext {
  SceneSkeleton& skeleton;
  SceneContext& scene;
  Arena& arena;
  RaidHouses& houses;
  /// Read with the scene's first online map; the attacks on other players' bases raise its score.
  OnlineUser& myData;
  /// What the raid's trader carries, drawn with the map that has one.
  OnlineTrader& traderItems;
  /// The lab: one assault, paid for at home, by fighters without their specialisations, on a building that stays in
  /// view, for the quest's guards in place of the raid's loot.
  bool isLab = false;

  /// The top bar's counters have changed.
  ui::Action loadRes;
  /// The tutorial, the first time that a map is shown.
  ui::Action tutorialCheck;
};

}  // namespace dunmere
