#include "online/home/OnlineHome.h"

#include "online/home/cycle/StartUpRules.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

/// The view opens with the house at its right edge.
constexpr float kFirstViewRight = 10;
/// From a little left of the house to that edge: what a tall window must still show.
constexpr float kLeastViewWidth = 11.5f;
/// In a wave, the view goes back to the fight at the house once the player has stopped looking around for this long.
constexpr float kLookAroundSeconds = 4;
/// Half the height of the view, in world units.
constexpr float kHomeHalfHeight = 6.6f;

}  // namespace

OnlineHome::OnlineHome(Carrier& carrier)
    : SceneSkeleton(carrier, PauseRules(*this)),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      house_(world.Spawn<House>()),
      topBar_(context),
      buttons_(context),
      home_{.scene = context,
            .world = world,
            .house = house_,
            .buttons = buttons_,
            .garrison = garrison_,
            .ReloadPeople = [this] { garrison_.ReloadPeople(); },
            .ReloadFences = [this] { garrison_.ReloadFences(); },
            .HideInterface = [this](bool isShown) { cycle_.HideInterface(isShown); }} {
  // A little more sky than elsewhere, with the street where it is: the top floor then stays clear of the two rows
  // of buttons on a wide screen.
  const float street = kOutdoorCameraY - world.camera.orthographicSize;
  world.camera.orthographicSize = kHomeHalfHeight;
  world.camera.position.y = street + kHomeHalfHeight;
  swipe_.KeepWidth(kLeastViewWidth);
  swipe_.AlignRight(kFirstViewRight);
  world.Spawn<Weather>(sky_);
  ConnectArena();
  ConnectCycle();
  ConnectRadio();
  context.LoadRecord([this] { LateStart(); });
}

PauseOptions OnlineHome::PauseRules(OnlineHome& home) {
  // Offline, every change has been saved as it was made.
  return {.savesOnQuit = [&home] { return !home.context.offlineMode && !home.context.kvmrjson.isd; },
          .quitQuestion = [&home] { return home.context.kvmrjson.isd ? "quitaskwave" : "quitask"; },
          .tutorialRestart = [&home] { home.cycle_.TutorialRestart(); },
          .offersReset = true};
}

void OnlineHome::ConnectArena() {
  arena_.loadRes = [this] { topBar_.Refresh(); };
  topBar_.unseen = [this] { return goals_.UnseenPrize(); };
  arena_.slowMotion = [this] { speed.SlowMotion(); };
  arena_.doShake = [this](float intensity) { swipe_.DoShake(intensity); };
  arena_.enableSwipe = [this](bool isEnabled) { swipe_.isEnabled = isEnabled; };
}

void OnlineHome::ConnectCycle() {
  cycle_.hooks.dayBreaks = [this] { goals_.DayBreaks(); };
  cycle_.hooks.waveStarts = [this] {
    swipe_.homeAfterIdle = kLookAroundSeconds;
    swipe_.GlideHome();
  };
  cycle_.hooks.nightBegins = [this] {
    swipe_.homeAfterIdle.reset();
    swipe_.GlideHome();
    goals_.NightBegins();
  };
  build_.onPenBuilt = cycle_.hooks.zombiesEscaped = [this] { pens_.Reload(); };
}

void OnlineHome::ConnectRadio() {
  buttons_.Connect("radioButton", {.open = [this] { OpenRadio(); },
                                   .badge = [this] { return radio_.UnreadCount(); },
                                   .badgeName = "msgsCounter",
                                   .counterName = "msgsCount"});
}

void OnlineHome::OpenRadio() {
  radio_.antennaLevel = context.kvmrjson.ant;
  radio_.Maximize();
}

void OnlineHome::OnUpdate() { arena_.dragArea = house_.RoomCollider(); }

void OnlineHome::LateStart() {
  RepairBase(context.kvmrjson, context.random);
  house_.Load(context.kvmrjson);
  pens_.Reload();
  goals_.LateStart();
  garrison_.LoadPeople();
  garrison_.LoadGenerator();
  garrison_.LoadFences();
  topBar_.Open();
  buttons_.Open();
  trade_.LateStart();
  machineButtons_.Open();
  cycle_.Start();
}

}  // namespace dunmere
