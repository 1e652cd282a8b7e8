/*
 * Builds the home scene in two steps. The constructor spawns the world's objects, joins the
 * features through callbacks and asks for the record; LateStart then fills the scene from that
 * record and starts the day cycle. After that, each update refreshes the drag area and fits the
 * camera to the house, its defenders and the interface.
 */
#include "online/home/OnlineHome.h"

#include "online/home/cycle/StartUpRules.h"
#include "online/home/hud/HomeFraming.h"
#include "scenery/Weather.h"

namespace dunmere {
namespace {

/// In a wave, the view goes back to the fight at the house once the player has stopped looking around for this long.
constexpr float kLookAroundSeconds = 4;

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
            .HideInterface = [this](bool isShown) { cycle_.HideInterface(isShown); }} {
  sky_.hasDepth = true;
  // The view opens with the house at its right edge.
  swipe_.AlignRight(FrameHouse().right);
  world.Spawn<Weather>(sky_);
  // The callbacks are set before the record is requested, so LateStart finds them in place
  // whenever it runs.
  ConnectArena();
  ConnectCycle();
  ConnectRadio();
  context.LoadRecord([this] { LateStart(); });
}

// Called while the base class is still being constructed, so it may only capture `home`, not read
// it. The lambdas look at the record when they are asked: while `isd` is set, quitting does not
// save and the question is the wave's.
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
  // HomeGarrison calls this with false in placement mode, so that dragging a figure does not also
  // move the view.
  arena_.enableSwipe = [this](bool isEnabled) { swipe_.isEnabled = isEnabled; };
}

void OnlineHome::ConnectCycle() {
  cycle_.hooks.dayBreaks = [this] { goals_.DayBreaks(); };
  cycle_.hooks.waveStarts = [this] {
    swipe_.homeAfterIdle = kLookAroundSeconds;
    swipe_.GlideHome();
  };
  cycle_.hooks.nightBegins = [this] {
    // Ends the idle return that the wave switched on; the view is brought home once more and then
    // stays where the player leaves it.
    swipe_.homeAfterIdle.reset();
    swipe_.GlideHome();
    goals_.NightBegins();
  };
  // One handler serves both events: a new pen and an escape each make the pens load again.
  build_.onPenBuilt = cycle_.hooks.zombiesEscaped = [this] { pens_.Reload(); };
}

void OnlineHome::ConnectRadio() {
  buttons_.Connect("radioButton", {.open = [this] { OpenRadio(); },
                                   .badge = [this] { return radio_.UnreadCount(); },
                                   .badgeName = "msgsCounter",
                                   .counterName = "msgsCount"});
}

void OnlineHome::OpenRadio() {
  // Read at each opening, so a level that has changed since the last one counts.
  radio_.antennaLevel = context.kvmrjson.ant;
  radio_.Maximize();
}

void OnlineHome::OnUpdate() {
  // Must come before FrameHouse, which measures from this area while placement is open.
  arena_.dragArea = house_.RoomCollider();
  FrameHouse();
}

HomeFrame OnlineHome::FrameHouse() {
  float leftmost = placement_.IsOpen() ? arena_.dragArea.min.x * kPlaceLeftMargin : kGroundRight;
  for (const OnlineFence* fence : garrison_.Fences()) leftmost = std::min(leftmost, fence->Position().x);
  for (const OnlineSurv* surv : garrison_.Survs()) leftmost = std::min(leftmost, surv->Position().x);
  float covered = 0;
  // The panel that reaches furthest counts: edges at 60, 120 and 90 in a window 1200 high cover a
  // share of 0.1. The list's type is spelled out because the pointers differ in type.
  for (ui::Panel* hud : std::initializer_list<ui::Panel*>{&topBar_, &buttons_, &cycle_.Hud()}) {
    covered = std::max(covered, hud->Covered().max.y);
  }
  const Vec2 window = context.canvas.Size();
  const HomeFrame frame = FrameHome({.world = HomeSightOf(house_.Rooms(), leftmost),
                                     .coveredShare = covered / window.y,
                                     .aspect = window.x / window.y});
  // The first frame after the interface is up is taken at once; later changes ease in.
  swipe_.Zoom(frame.halfHeight, frame.centreY, !isFramed_);
  // Set after the zoom, so the first frame with open buttons still snaps into place.
  isFramed_ = isFramed_ || buttons_.IsOpen();
  return frame;
}

void OnlineHome::LateStart() {
  // The record is put in order before any feature reads it. The cycle starts last, because its
  // hooks reach into the goals and pens loaded above.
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
