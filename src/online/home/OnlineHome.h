#pragma once

#include "online/cards/CardChangePanel.h"
#include "online/cards/CardGame.h"
#include "online/cards/CardPackPanel.h"
#include "online/cards/SurvivorUpgradePanel.h"
#include "online/cards/ZombieMergePanel.h"
#include "online/home/HomeContext.h"
#include "online/home/award/NightAward.h"
#include "online/home/build/BuildPanel.h"
#include "online/home/cycle/DayCycle.h"
#include "online/home/gathering/GatheringPanel.h"
#include "online/home/goals/Goals.h"
#include "online/home/hud/HomeFraming.h"
#include "online/home/hud/MachineButtons.h"
#include "online/home/hud/TopBar.h"
#include "online/home/pens/Pens.h"
#include "online/home/placement/PlacementPanel.h"
#include "online/home/ratings/RatingPanel.h"
#include "online/home/sorties/CarModesPanel.h"
#include "online/home/sorties/RaidPanel.h"
#include "online/home/survivors/PeoplePanel.h"
#include "online/home/trade/HomeTrade.h"
#include "online/home/zomboker/ZombokerPanel.h"
#include "online/radio/OnlineRadio.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"

namespace dunmere {

/// The home base: owns its world and its features, and wires them together.
class OnlineHome : public SceneSkeleton {
 public:
  explicit OnlineHome(Carrier& carrier);

  /// The base's card table.
  CardGame& cardGame() { return cardGame_; }

 private:
  /// Once the record is there.
  void LateStart();
  static PauseOptions PauseRules(OnlineHome& home);
  void ConnectArena();
  void ConnectCycle();
  void ConnectRadio();
  /// The base's radio button.
  void OpenRadio();
  void OnUpdate() override;
  /// Keeps the house and its yard in view below the interface, as the house grows and the interface changes.
  HomeFrame FrameHouse();

  Backdrop& sky_;
  OnlineSwipe& swipe_;
  House& house_;
  Arena arena_{world, context.kvmrjson, context.tables};
  HomeGarrison garrison_{arena_};
  TopBar topBar_;
  BaseButtons buttons_;
  HomeContext home_;

  // The day cycle.
  DayCycle cycle_{*this, home_, arena_, sky_};
  MachineButtons machineButtons_{context, world.camera, garrison_};

  // Building and upkeep.
  BuildPanel build_{home_};
  PlacementPanel placement_{home_};
  GatheringPanel gathering_{home_};
  Pens pens_{home_};

  // Survivors and sorties.
  PeoplePanel people_{home_};
  RaidPanel raid_{home_};
  CarModesPanel carModes_{home_};
  RatingPanel ratings_{home_};
  CardGame cardGame_{context};
  CardPackPanel cardpack_{context};
  CardChangePanel cardchange_{context};
  ZombieMergePanel upgradeZ_{context};
  SurvivorUpgradePanel upgradeS_{context};
  ZombokerPanel zomboker_{home_,
                          {.OpenCardPack = [this] { cardpack_.OpenCardPack(); },
                           .OpenCardChange = [this] { cardchange_.OpenCardChange(); },
                           .OpenUpgradeZCards = [this] { upgradeZ_.OpenUpgradeZCards(); },
                           .OpenUpgradeSCards = [this] { upgradeS_.OpenUpgradeSCards(); },
                           .OpenGame = [this](bool gameisTraining) { cardGame_.OpenGame(gameisTraining); }}};
  NightAward award_{home_};

  // Trade.
  ItemPopups popups_{context};
  HomeTrade trade_{home_, popups_, topBar_};

  // Quests and rewards.
  Goals goals_{home_, popups_, [this] { pens_.Reload(); }};

  OnlineRadio radio_{context};
  bool isFramed_ = false;
};

}  // namespace dunmere
