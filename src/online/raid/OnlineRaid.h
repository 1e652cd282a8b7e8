#pragma once

#include "engine/audio/AudioSource.h"
#include "online/items/ItemPopups.h"
#include "online/raid/attack/Assault.h"
#include "online/raid/frame/RaidTutorial.h"
#include "online/raid/map/RaidMap.h"
#include "online/raid/trader/OnlineRaidTrader.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"
#include "shell/Ads.h"

namespace dunmere {

/// A raid: a map of houses, bases and places to visit, which the squad fights its way through and comes home from.
class OnlineRaid : public SceneSkeleton {
 public:
  explicit OnlineRaid(Carrier& carrier);

  /// The houses and bases of the map that is shown.
  const RaidHouses& Houses() const { return houses_; }

 private:
  /// Once the record is there.
  void LateStart();
  static PauseOptions PauseRules(OnlineRaid& raid);
  void ConnectArena();
  void ConnectFeatures();
  void OnUpdate() override;

  void GoHomeAsk();
  void GoHome();
  void ReloadMap();
  void ReloadMapComplete();

  Backdrop& sky_;
  OnlineSwipe& swipe_;
  AudioSource music_{context.engine.audio, context.engine.audio.music};
  Arena arena_{world, context.kvmrjson, context.tables};
  RaidHouses houses_{arena_, context.offlineMode};
  OnlineUser myData_;
  OnlineTrader traderItems_;
  RaidTutorial tutorial_{*this};
  RaidContext raid_;

  // The map, and the fights in its houses.
  RaidMap map_{raid_};
  ItemPopups popups_{context};
  AttackEnd attackEnd_{raid_, popups_};
  Assault assault_{raid_, attackEnd_};
  OnlineRaidTrader trader_{raid_, popups_};

  // The ways out.
  QuestionPanel gohomePanel_{context.canvas, "gohomePanel"};
  QuestionPanel reloadaskPanel_{context.canvas, "reloadaskPanel"};
  RewardReceiver reloadReward_;
};

}  // namespace dunmere
