/*
 * Assembles the raid scene by connecting its map, assault, trader, catching, crafting and card
 * features through callbacks. The features don't call each other here: the map opens a place, and
 * the place reports back so that the map can disable the finished event. The constructor makes the
 * connections first and then starts the frame, which is given the music and the map generation to
 * run. Reloading the map goes through a question and a rewarded ad.
 */
#include "online/raid/OnlineRaid.h"

#include "online/raid/RaidHours.h"
#include "ui/Ui.h"

namespace dunmere {

OnlineRaid::OnlineRaid(Carrier& carrier)
    : SceneSkeleton(carrier, PauseRules(*this)), reloadReward_(carrier.ads.raid, [this] { ReloadMapComplete(); }) {
  context.ratingProfile = &ground_.myData;
  // Connecting comes before Start, so the callbacks are in place whatever Start runs at once.
  ConnectFeatures();
  ConnectPlaces();
  ground_.frame.Start([this] { ground_.PlayMusic(); }, [this] { context.Run(map_.GenerateMap(true)); });
}

PauseOptions OnlineRaid::PauseRules(OnlineRaid& raid) {
  return {.savesOnQuit = [&raid] { return SavesOnQuit(raid.context); },
          .tutorialRestart = [&raid] { raid.tutorial_.TutorialStart(); }};
}

AssaultRules OnlineRaid::RaidAssault() {
  // Asking and paying are separate steps: mayAttack only checks for an hour and warns when there
  // is none, and payAttack spends it.
  return {.mayAttack =
              [this] {
                if (RaidHours::HasHour(context.kvmrjson)) return true;
                context.WarningOpen(Tr("oraidnotime"));
                return false;
              },
          .payAttack = [this] { RaidHours::SpendHour(context.kvmrjson); }};
}

void OnlineRaid::ConnectFeatures() {
  map_.showHouse = [this](const RaidTarget& target) { assault_.ShowHouse(target); };
  map_.openTrade = [this] { trader_.OpenTrade(); };
  map_.openGunner = [this] { trader_.OpenGunner(); };
  map_.goHomeAsk = [this] { GoHomeAsk(); };
  map_.reloadMap = [this] { ReloadMap(); };
  assault_.hideMap = [this] { map_.Close(); };
  assault_.alignView = [this](float right) { ground_.swipe.AlignRight(right); };
  // Both features get the same way back to the map.
  assault_.showMap = attackEnd_.showMap = [this] { map_.Open(); };
  attackEnd_.disableEvent = [this](const RaidTarget& target) { map_.DisableEvent(target); };
}

void OnlineRaid::ConnectPlaces() {
  map_.openCatch = [this](int houseID) { catch_.CatchZombies(houseID); };
  map_.openCraft = [this](int houseID) { craftPanel_.OpenCraft(houseID); };
  Scope& scope = catch_.GetScope();
  scope.hideMap = [this] { map_.Close(); };
  scope.showMap = [this] { map_.Open(); };
  // Catching and crafting each have one kind of event, so the kind is fixed here and only the
  // house comes back.
  catch_.disableEvent = [this](int houseID) { map_.DisableEvent(RaidEvent::Catch, houseID); };
  craftPanel_.disableEvent = [this](int houseID) { map_.DisableEvent(RaidEvent::Craft, houseID); };
  map_.openCards = [this](int houseID) { cards_.OpenCards(houseID); };
  map_.openCardsCup = [this](int houseID) { cards_.CardsCupOpen(houseID); };
  // Cards open from two kinds of event, so the panel must say which one to disable.
  cards_.disableEvent = [this](RaidEvent event, int houseID) { map_.DisableEvent(event, houseID); };
}

void OnlineRaid::OnUpdate() { assault_.Update(); }

void OnlineRaid::GoHomeAsk() {
  gohomePanel_.Ask({.title = "raidgohome",
                    .text = "raidgohomeask",
                    .picture = "icons/survivors",
                    .yes = {"GoHome", [this] { GoHome(); }},
                    .no = {"GoHomeNo", {}},
                    .isDangerous = false});
}

void OnlineRaid::GoHome() { ground_.GoHome(); }

void OnlineRaid::ReloadMap() {
  reloadaskPanel_.Ask({.title = "raidreload",
                       .text = "raidreloadask",
                       .picture = "icons/raid",
                       .yes = {"ReloadYes",
                               [this] {
                                 Ads& ads = context.carrier.ads;
                                 // Without an ad ready the player gets a warning and the map
                                 // stays. Otherwise this only shows the ad; the new map comes from
                                 // ReloadMapComplete, which was handed to reloadReward_.
                                 if (!ads.HaveReward()) return context.WarningOpen(Tr("nohaveads"));
                                 ads.ShowReward(true, false);
                               }},
                       .no = {"ReloadNo", {}},
                       .isDangerous = false});
}

// A reload passes false, where the first map on entry passes true.
void OnlineRaid::ReloadMapComplete() { context.Run(map_.GenerateMap(false)); }

}  // namespace dunmere
