#include "online/raid/frame/RaidGround.h"

#include "core/Locale.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

/// The squad gathers on the road left of the house.
constexpr float kRoadLeft = -18;

}  // namespace

RaidGround::RaidGround(SceneSkeleton& scene, bool isLab, ui::Action tutorialCheck)
    : sky(scene.world.Spawn<Backdrop>()),
      swipe(scene.world.Spawn<OnlineSwipe>()),
      music(scene.context.engine.audio, scene.context.engine.audio.music),
      arena(scene.world, scene.context.kvmrjson, scene.context.tables),
      houses(arena, scene.context.offlineMode),
      raid{.skeleton = scene,
           .scene = scene.context,
           .arena = arena,
           .houses = houses,
           .myData = myData,
           .traderItems = traderItems,
           .isLab = isLab,
           .loadRes = [&scene] { scene.context.LoadRes(); },
           .tutorialCheck = std::move(tutorialCheck)} {
  scene.world.camera.position.y = kOutdoorCameraY;
  // Raids and the lab set out at night.
  sky.SetNight(true);
  swipe.leftBound = kRoadLeft;
  scene.world.Spawn<Weather>(sky, WeatherOptions{.thundersWithAnyRain = true});

  SceneContext& context = scene.context;
  arena.loadRes = [&context] { context.LoadRes(); };
  arena.warningOpen = [&context](std::string message) { context.WarningOpen(std::move(message)); };
  arena.saveDataAll = [&context] { context.SaveDataAll(); };
  arena.lostConnectionOpen = [&context] { context.LostConnectionOpen(Tr("lostconnection")); };
  arena.slowMotion = [&scene] { scene.speed.SlowMotion(); };
  arena.defaultSpeed = [&scene] { scene.speed.DefaultSpeed(); };
  arena.doShake = [this](float intensity) { swipe.DoShake(intensity); };
  arena.enableSwipe = [this](bool isEnabled) { swipe.isEnabled = isEnabled; };
}

void RaidGround::PlayMusic() {
  music.loop = true;
  music.SetClip("music/raid");
  music.Play();
}

void RaidGround::GoHome() {
  SceneContext& context = raid.scene;
  if (!context.offlineMode) return context.DataSaveWithLoading(LevelType::OnlineHome, false);
  if (context.SaveDataOffline()) context.carrier.OpenWithAds(LevelType::OfflineHome);
}

}  // namespace dunmere
