#pragma once

#include "engine/audio/AudioSource.h"
#include "online/raid/RaidContext.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"

namespace dunmere {

/// What a raid and the lab stand on: the road under the sky and its weather, the arena that their fighters see and
/// the frame that it is wired to, the houses to fight in, and the context that their assault takes.
class RaidGround {
 public:
  /// `tutorialCheck` comes with the first map, which only a raid has.
  RaidGround(SceneSkeleton& scene, bool isLab, ui::Action tutorialCheck);
  RaidGround(const RaidGround&) = delete;
  RaidGround& operator=(const RaidGround&) = delete;

  Backdrop& sky;
  OnlineSwipe& swipe;
  AudioSource music;
  Arena arena;
  RaidHouses houses;
  /// Read with a raid's first online map; the lab has no rating.
  OnlineUser myData;
  OnlineTrader traderItems;
  RaidContext raid;

  void PlayMusic();
  /// Saves, and leaves for the base.
  void GoHome();
};

}  // namespace dunmere
