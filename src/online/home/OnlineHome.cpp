#include "online/home/OnlineHome.h"

#include "scenery/Weather.h"

namespace dunmere {
namespace {

/// The view opens with the house at its right edge.
constexpr float kFirstViewRight = 10;

}  // namespace

OnlineHome::OnlineHome(Carrier& carrier)
    : OnlineScene(carrier),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      house_(world.Spawn<House>()),
      topBar_(context),
      buttons_(context),
      home_{.scene = context,
            .world = world,
            .house = house_,
            .buttons = buttons_,
            .ReloadPeople = [] {},
            .ReloadFences = [] {},
            .HideInterface = [this](bool isShown) { buttons_.SetOpen(isShown); }} {
  world.camera.position.y = kOutdoorCameraY;
  swipe_.AlignRight(kFirstViewRight);
  world.Spawn<Weather>(sky_);
  context.LoadRecord([this] { LateStart(); });
}

void OnlineHome::LateStart() {
  house_.Load(context.kvmrjson);
  pens_.Reload();
  sky_.SetNight(!context.kvmrjson.isd);
  topBar_.Open();
  buttons_.ButtonsActivate(!context.kvmrjson.isd);
  buttons_.Open();
  trade_.LateStart();
}

}  // namespace dunmere
