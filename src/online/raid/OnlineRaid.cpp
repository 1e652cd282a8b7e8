#include "online/raid/OnlineRaid.h"

#include "scenery/Weather.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

/// The squad gathers on the road left of the house.
constexpr float kRoadLeft = -18;

}  // namespace

OnlineRaid::OnlineRaid(Carrier& carrier)
    : SceneSkeleton(carrier, PauseRules(*this)),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      raid_{.skeleton = *this,
            .scene = context,
            .arena = arena_,
            .houses = houses_,
            .myData = myData_,
            .traderItems = traderItems_,
            .loadRes = [this] { context.LoadRes(); },
            .tutorialCheck = [this] { tutorial_.TutorialCheck(); }},
      reloadReward_(carrier.ads.raid, [this] { ReloadMapComplete(); }) {
  world.camera.position.y = kOutdoorCameraY;
  swipe_.leftBound = kRoadLeft;
  world.Spawn<Weather>(sky_, WeatherOptions{.thundersWithAnyRain = true});
  context.ratingProfile = &myData_;
  ConnectArena();
  ConnectFeatures();
  ConnectPlaces();
  context.LoadRecord([this] { LateStart(); });
}

PauseOptions OnlineRaid::PauseRules(OnlineRaid& raid) {
  return {.tutorialRestart = [&raid] { raid.tutorial_.TutorialStart(); }};
}

void OnlineRaid::ConnectArena() {
  arena_.loadRes = [this] { context.LoadRes(); };
  arena_.warningOpen = [this](std::string message) { context.WarningOpen(std::move(message)); };
  arena_.saveDataAll = [this] { context.SaveDataAll(); };
  arena_.lostConnectionOpen = [this] { context.LostConnectionOpen(Tr("lostconnection")); };
  arena_.slowMotion = [this] { speed.SlowMotion(); };
  arena_.defaultSpeed = [this] { speed.DefaultSpeed(); };
  arena_.doShake = [this](float intensity) { swipe_.DoShake(intensity); };
  arena_.enableSwipe = [this](bool isEnabled) { swipe_.isEnabled = isEnabled; };
}

void OnlineRaid::ConnectFeatures() {
  map_.showHouse = [this](const RaidTarget& target) { assault_.ShowHouse(target); };
  map_.goHomeAsk = [this] { GoHomeAsk(); };
  map_.reloadMap = [this] { ReloadMap(); };
  assault_.hideMap = [this] { map_.Close(); };
  assault_.alignView = [this](float right) { swipe_.AlignRight(right); };
  assault_.showMap = attackEnd_.showMap = [this] { map_.Open(); };
  attackEnd_.disableEvent = [this](const RaidTarget& target) { map_.DisableEvent(target); };
}

void OnlineRaid::ConnectPlaces() {
  map_.openCatch = [this](int houseID) { catch_.CatchZombies(houseID); };
  map_.openCraft = [this](int houseID) { craftPanel_.OpenCraft(houseID); };
  Scope& scope = catch_.GetScope();
  scope.hideMap = [this] { map_.Close(); };
  scope.showMap = [this] { map_.Open(); };
  catch_.disableEvent = [this](int houseID) { map_.DisableEvent(RaidEvent::Catch, houseID); };
  craftPanel_.disableEvent = [this](int houseID) { map_.DisableEvent(RaidEvent::Craft, houseID); };
}

void OnlineRaid::OnUpdate() { assault_.Update(); }

void OnlineRaid::LateStart() {
  music_.loop = true;
  music_.SetClip("music/raid");
  music_.Play();
  gameOver.RememberBase();
  context.Run(map_.GenerateMap(true));
}

void OnlineRaid::GoHomeAsk() {
  gohomePanel_.Ask({.title = "raidgohome",
                    .text = "raidgohomeask",
                    .picture = "icons/survivors",
                    .yes = {"GoHome", [this] { GoHome(); }},
                    .no = {"GoHomeNo", {}},
                    .isDangerous = false});
}

void OnlineRaid::GoHome() {
  if (!context.offlineMode) return context.DataSaveWithLoading(LevelType::OnlineHome, false);
  if (context.SaveDataOffline()) context.carrier.OpenWithAds(LevelType::OfflineHome);
}

void OnlineRaid::ReloadMap() {
  reloadaskPanel_.Ask({.title = "raidreload",
                       .text = "raidreloadask",
                       .picture = "icons/raid",
                       .yes = {"ReloadYes",
                               [this] {
                                 Ads& ads = context.carrier.ads;
                                 if (!ads.HaveReward()) return context.WarningOpen(Tr("nohaveads"));
                                 ads.ShowReward(true, false);
                               }},
                       .no = {"ReloadNo", {}},
                       .isDangerous = false});
}

void OnlineRaid::ReloadMapComplete() { context.Run(map_.GenerateMap(false)); }

}  // namespace dunmere
