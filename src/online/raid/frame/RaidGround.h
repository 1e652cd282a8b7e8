#pragma once

#include "online/raid/RaidContext.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"

namespace dunmere {

/// What a raid and the lab stand on: the road under the sky, the outing's frame, the houses to fight in, and the
/// context that their assault takes.
class RaidGround {
 public:
  /// `tutorialCheck` comes with the first map, which only a raid has.
  RaidGround(SceneSkeleton& scene, ui::Action tutorialCheck);
  RaidGround(const RaidGround&) = delete;
  RaidGround& operator=(const RaidGround&) = delete;

  Backdrop& sky;
  OnlineSwipe& swipe;
  OutingFrame frame;
  RaidHouses houses;
  /// Read with a raid's first online map; the lab has no rating.
  OnlineUser myData;
  OnlineTrader traderItems;
  RaidContext raid;

  void PlayMusic() { frame.PlayMusic("music/raid"); }
  void GoHome() { frame.GoHome(); }
};

}  // namespace dunmere
