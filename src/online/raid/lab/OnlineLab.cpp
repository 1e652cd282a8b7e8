#include "online/raid/lab/OnlineLab.h"

#include "online/combat/Layers.h"
#include "online/raid/frame/ArenaFrame.h"
#include "online/raid/lab/LabRules.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

/// The squad gathers on the road left of the building.
constexpr float kRoadLeft = -18;
/// Where the view's right edge goes after the fight: the whole building again.
constexpr float kLabViewRight = 9;
constexpr RaidTarget kLab{.kind = RaidHouseKind::Military};

}  // namespace

OnlineLab::OnlineLab(Carrier& carrier)
    : SceneSkeleton(carrier, {}),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      raid_{.skeleton = *this,
            .scene = context,
            .arena = arena_,
            .houses = houses_,
            .myData = myData_,
            .traderItems = traderItems_,
            .isLab = true,
            .loadRes = [this] { context.LoadRes(); },
            .tutorialCheck = [] {}} {
  world.camera.position.y = kOutdoorCameraY;
  swipe_.leftBound = kRoadLeft;
  world.Spawn<Weather>(sky_, WeatherOptions{.thundersWithAnyRain = true});
  ConnectArenaFrame(arena_, *this, swipe_);
  assault_.alignView = [this](float right) { swipe_.AlignRight(right); };
  // Running away before the assault, or after it, is the way home.
  assault_.showMap = [this] { GoHome(); };
  attackEnd_.showMap = [this] { swipe_.AlignRight(kLabViewRight); };
  context.LoadRecord([this] { LateStart(); });
}

void OnlineLab::LateStart() {
  KVMRJSON& base = context.kvmrjson;
  base.gl3 = LabRules::RegrowGuards(base.gl3, context.random);
  House& lab = houses_.Add(LabRules::PlanLab(base.gl3, context.random));
  scientist_ = world.Spawn<LabScientist>(lab, context.tables.peopleData);
  gameOver.RememberBase();

  music_.loop = true;
  music_.SetClip("music/raid");
  music_.Play();
  assault_.ShowHouse(kLab);
}

void OnlineLab::OnUpdate() {
  assault_.Update();
  // She stops shaking only when the last guard is down, not when a lost game clears the record.
  if (LabScientist* scientist = scientist_.Get()) scientist->SetScary(!world.FindByTag(kEnemyTag).empty());
}

void OnlineLab::GoHome() {
  if (!context.offlineMode) return context.DataSaveWithLoading(LevelType::OnlineHome, false);
  if (context.SaveDataOffline()) context.carrier.OpenWithAds(LevelType::OfflineHome);
}

}  // namespace dunmere
