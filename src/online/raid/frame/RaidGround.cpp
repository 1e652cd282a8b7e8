#include "online/raid/frame/RaidGround.h"

namespace dunmere {
namespace {

/// The squad gathers on the road left of the house.
constexpr float kRoadLeft = -18;

}  // namespace

RaidGround::RaidGround(SceneSkeleton& scene, ui::Action tutorialCheck)
    : sky(scene.world.Spawn<Backdrop>()),
      swipe(scene.world.Spawn<OnlineSwipe>()),
      frame(scene, sky, WeatherOptions{.thundersWithAnyRain = true}),
      houses(frame.arena, scene.context.offlineMode),
      raid{.skeleton = scene,
           .scene = scene.context,
           .frame = frame,
           .arena = frame.arena,
           .houses = houses,
           .myData = myData,
           .traderItems = traderItems,
           .loadRes = [&scene] { scene.context.LoadRes(); },
           .tutorialCheck = std::move(tutorialCheck)} {
  scene.world.camera.position.y = kOutdoorCameraY;
  // Raids and the lab set out at night.
  sky.SetNight(true);
  swipe.leftBound = kRoadLeft;
  frame.arena.doShake = [this](float intensity) { swipe.DoShake(intensity); };
  frame.arena.enableSwipe = [this](bool isEnabled) { swipe.isEnabled = isEnabled; };
}

}  // namespace dunmere
