#pragma once

#include "online/raid/attack/Assault.h"
#include "online/raid/cards/RaidCards.h"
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

  /// The houses and bases of the map that is shown.
  const RaidHouses& Houses() const { return ground_.houses; }
  /// The card house and the cup of the map.
  RaidCards& Cards() { return cards_; }

 private:
  static PauseOptions PauseRules(OnlineRaid& raid);
  AssaultRules RaidAssault();
  void ConnectFeatures();
  void ConnectPlaces();
  void OnUpdate() override;

  void GoHomeAsk();
  void GoHome();
  void ReloadMap();
  void ReloadMapComplete();

  RaidGround ground_{*this, [this] { tutorial_.TutorialCheck(); }};
  RaidTutorial tutorial_{*this};

  // The map, and the fights in its houses.
  RaidMap map_{ground_.raid};
  AttackEnd attackEnd_{ground_.raid};
  Assault assault_{ground_.raid, attackEnd_, RaidAssault()};
  OnlineRaidTrader trader_{ground_.raid, ground_.frame.popups};

  // The places along the way.
  CatchField catch_{ground_.raid, attackEnd_.ResultPanel()};
  CraftPanel craftPanel_{ground_.raid};
  RaidCards cards_{ground_.raid};

  // The ways out.
  QuestionPanel gohomePanel_{context.canvas, "gohomePanel"};
  QuestionPanel reloadaskPanel_{context.canvas, "reloadaskPanel"};
  RewardReceiver reloadReward_;
};

}  // namespace dunmere
