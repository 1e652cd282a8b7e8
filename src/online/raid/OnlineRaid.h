#pragma once

#include "online/items/ItemPopups.h"
#include "online/raid/attack/Assault.h"
#include "online/raid/catch/CatchField.h"
#include "online/raid/frame/RaidGround.h"
#include "online/raid/frame/RaidTutorial.h"
#include "online/raid/gathering/CraftPanel.h"
#include "online/raid/map/RaidMap.h"
#include "online/raid/trader/OnlineRaidTrader.h"
#include "shell/Ads.h"

namespace dunmere {

/// A raid: a map of houses, bases and places to visit, which the squad fights its way through and comes home from.
class OnlineRaid : public SceneSkeleton {
 public:
  explicit OnlineRaid(Carrier& carrier);

 private:
  /// Once the record is there.
  void LateStart();
  static PauseOptions PauseRules(OnlineRaid& raid);
  void ConnectFeatures();
  void ConnectPlaces();
  void OnUpdate() override;

  void GoHomeAsk();
  void GoHome();
  void ReloadMap();
  void ReloadMapComplete();

  RaidGround ground_{*this, false, [this] { tutorial_.TutorialCheck(); }};
  RaidTutorial tutorial_{*this};

  // The map, and the fights in its houses.
  RaidMap map_{ground_.raid};
  ItemPopups popups_{context};
  AttackEnd attackEnd_{ground_.raid, popups_};
  Assault assault_{ground_.raid, attackEnd_};
  OnlineRaidTrader trader_{ground_.raid, popups_};

  // The places along the way.
  CatchField catch_{ground_.raid, attackEnd_.ResultPanel()};
  CraftPanel craftPanel_{ground_.raid};

  // The ways out.
  QuestionPanel gohomePanel_{context.canvas, "gohomePanel"};
  QuestionPanel reloadaskPanel_{context.canvas, "reloadaskPanel"};
  RewardReceiver reloadReward_;
};

}  // namespace dunmere
