/*
 * Runs a raid from the map of houses through one room after another to the way home. GoRaid draws
 * a room and starts its fight, OnUpdate looks at it from time to time, and RunAway settles it and
 * brings the map back. `inRoom_` tells which of the two stages is on, and `run_` is carried
 * through the rooms until GoHome hands it to the rules. Once the run is over, the IsOver checks
 * keep these steps from touching the record.
 */
#include "classic/raid/RaidOv.h"

#include "classic/raid/RoomLook.h"
#include "core/Locale.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

/// How often the room looks whether one side is gone.
constexpr float kCheckPause = 2;
/// Where the view is centred: the floor fills the lower third.
constexpr float kCameraY = -0.4f;
// The least half-height of the view; OnUpdate raises it in narrow windows.
constexpr float kHalfHeight = 5;
// Preference key set once the tutorial has been started.
constexpr const char* kTutorialSeen = "TutorT3";

}  // namespace

RaidOv::RaidOv(Carrier& carrier)
    : FramedScene(carrier, std::make_unique<SceneFrame>(carrier)),
      roomArt_(world.Spawn<RaidRoom>()),
      results_(frame.canvas),
      // Straight to the menu, with no advertisement between.
      gameOver_(frame.canvas,
                [this] {
                  frame.engine.time.scale = 0;
                  frame.engine.audio.PlayOneShot("ui/click");
                  frame.carrier.Open(LevelType::MM);
                }),
      music_(frame.engine.audio, frame.engine.audio.music) {
  // Replaces the whole set of operations, so tutorialRestart has to be assigned after it or it
  // would be lost.
  pause.operations = home_.Operations();
  fightRoom_.onStock = fightRoom_.onFallen = [this] { fight_.Refresh(); };
  fightRoom_.onPlayerDown = [this] { GameOver(); };
  run_.freebeds = FreeBeds(home_.record);
  map_.Draw(frame.random);
  map_.Open();
  pause.operations.tutorialRestart = [this] { TutorialStart(); };
  TutorialCheck();
  music_.loop = true;
  music_.SetClip("music/raid");
  music_.Play();
}

void RaidOv::GoRaid(HouseType house) {
  if (home_.IsOver() || inRoom_) return;
  // A refusal returns before a room is drawn or the map closed, so the player can still choose
  // from the map.
  if (!EnterRoom(home_.record, run_)) {
    frame.engine.audio.PlayOneShot("ui/click");
    return frame.WarningOpen(Tr("noraidtime"));
  }
  frame.engine.audio.PlayOneShot("classic/door");
  roomArt_.Furnish(DrawRoomLook(frame.random));
  // Kept in a member because RunAway needs the same room again for EndRoom.
  room_ = DrawRoom(house, home_.record.day, home_.gamelvl, run_.freebeds, frame.tables.names, frame.random);
  fightRoom_.Start(room_, frame.random);
  inRoom_ = true;
  // The first look comes two seconds of game time after entering: a room entered at 10 is looked
  // at from 12 on.
  timetocheck_ = frame.engine.time.Now() + kCheckPause;
  map_.Close();
  fight_.Open();
  speed.DefaultSpeed();
}

void RaidOv::RunAway() {
  if (home_.IsOver() || !inRoom_) return;
  frame.engine.audio.PlayOneShot("ui/click");
  inRoom_ = false;
  // Asked before Clear takes the zombies away, as both the room's result and the results panel
  // depend on it. The save further down follows EndRoom, so that it holds the outcome.
  const bool zombiesLeft = fightRoom_.ZombiesLeft();
  const RoomResult result = EndRoom(home_.record, run_, room_, zombiesLeft, frame.tables.gunsData, frame.random);
  fightRoom_.Clear();
  roomArt_.Leave();
  home_.Save();
  speed.DefaultSpeed();
  fight_.Close();
  map_.Open();
  results_.Show(result, !zombiesLeft);
}

void RaidOv::GoHomeAsk() {
  frame.engine.audio.PlayOneShot("ui/click");
  quit_.Open();
}

void RaidOv::GoHome() {
  if (home_.IsOver()) return;
  frame.engine.audio.PlayOneShot("ui/click");
  const NextScene next = classic::GoHome(home_.record, run_, frame.random);
  // When the way leads to the main menu, the record is not saved here.
  if (next != NextScene::MainMenu) home_.Save();
  const LevelType level = next == NextScene::Meeting ? LevelType::Meet
                          : next == NextScene::Home  ? LevelType::Home
                                                     : LevelType::MM;
  // The time scale belongs to the engine and not to this scene, so a changed speed would otherwise
  // go on in the next one.
  frame.engine.time.scale = 1;
  if (home_.record.noads) return frame.carrier.Open(level);
  frame.carrier.OpenWithAds(level);
}

void RaidOv::GameOver() {
  // Without a score to show, the scene is left as it is.
  const std::optional<FinalScore> run = home_.GameOver();
  if (!run) return;
  // The record is the next run's now: nobody in the room may touch it any more.
  fightRoom_.Clear();
  inRoom_ = false;
  frame.engine.time.scale = 0;
  music_.Stop();
  fight_.Close();
  // The totals are read from the record as home_.GameOver left it, while the finished run's own
  // figures come in `run`.
  const KVMRXML& totals = home_.record;
  gameOver_.Show(GameOverReason::Raid, *run,
                 {.days = totals.totaldays, .killed = totals.totalkilled, .dead = totals.totaldead});
}

void RaidOv::TutorialCheck() {
  if (!frame.carrier.preferences.Has(kTutorialSeen)) TutorialStart();
}

void RaidOv::TutorialStart() {
  Preferences& preferences = frame.carrier.preferences;
  // Marked as seen at the start and not at the end, so a tutorial left halfway does not open by
  // itself next time. A restart from the pause menu does not go through the check.
  preferences.SetInt(kTutorialSeen, 1);
  preferences.Save();
  tutorial_.Start({{"ctutorhouses", "icons/raid", {"mapContent"}},
                   {"ctutorhours", "icons/clock", {"timetext"}},
                   {"ctutorstock", "icons/bullets", {"bulletstext", "medstext"}},
                   {"ctutorgohome", "icons/survivors", {"GoHomeAsk"}}});
}

void RaidOv::OnUpdate() {
  Camera& camera = world.camera;
  const Vec2 screen = camera.ScreenSize();
  const float aspect = screen.x / std::max(screen.y, 1.f);
  // Widens the view until the whole room fits across. A room 16 wide would need 8 / 1.6 = 5 at an
  // aspect of 1.6, but 8 in a square window.
  camera.orthographicSize = std::max(kHalfHeight, (RaidRoom::kRightEdge - RaidRoom::kLeftEdge) / 2 / aspect);
  // Raises the centre by as much as the half-height grew, which keeps the foot of the view in
  // place: at 5 it is -0.4 - 5 = -5.4, and at 8 the centre is 2.6 and the foot 2.6 - 8 = -5.4
  // again.
  camera.position = {0, kCameraY + camera.orthographicSize - kHalfHeight};
  if (!inRoom_ || home_.IsOver() || frame.engine.time.Now() < timetocheck_) return;
  timetocheck_ = frame.engine.time.Now() + kCheckPause;
  // A decided fight ends by the same way as running away; RunAway finds out for itself whether
  // zombies are left.
  if (fightRoom_.IsDecided()) RunAway();
}

}  // namespace dunmere::classic
