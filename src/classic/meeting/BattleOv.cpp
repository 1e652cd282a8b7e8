#include "classic/meeting/BattleOv.h"

#include "classic/rules/TeamRules.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

/// How often the fight is looked at, whether one side is gone or both have run dry.
constexpr float kCheckPause = 2;
/// Figures keep some light of their own in the dark, so that they read against the road.
constexpr float kFigureGlow = 0.35f;

}  // namespace

BattleOv::BattleOv(Carrier& carrier)
    : FramedScene(carrier, std::make_unique<SceneFrame>(carrier)),
      road_(world.Spawn<MeetingRoad>()),
      particles_(world.Spawn<FightParticles>()),
      fight_(world, home_.record, frame.tables),
      gameOver_(frame.canvas,
                [this] {
                  frame.engine.audio.PlayOneShot("ui/click");
                  pause.operations.quit();
                }),
      music_(frame.engine.audio, frame.engine.audio.music) {
  pause.operations = home_.Operations();
  const KVMRXML& record = home_.record;
  road_.daylight = HourLight(record.raidmaxtime - record.raidcurrenttime, record.raidmaxtime);
  road_.Lay(frame.random);
  fight_.particles = &particles_;
  fight_.onStock = fight_.onFallen = [this] { hud_.Refresh(); };
  fight_.onPlayerDown = [this] { GameOver(); };
  fight_.Start(home_.gamelvl, frame.random);
  hud_.Open();
  if (fight_.meeting.friendly) {
    friends_.Open();
  } else {
    enemies_.Open();
  }
  frame.engine.audio.PlayOneShot(fight_.meeting.friendly ? "classic/meet_friends" : "classic/meet_hostile");
  music_.loop = true;
  music_.SetClip("music/raid");
  music_.Play();
}

void BattleOv::StartFight() {
  if (home_.IsOver() || fight_.IsFighting()) return;
  frame.engine.audio.PlayOneShot("ui/click");
  friends_.Close();
  enemies_.Close();
  fight_.StartFight();
  checkon_ = true;
}

void BattleOv::Pay() {
  if (home_.IsOver()) return;
  frame.engine.audio.PlayOneShot("ui/click");
  PayToll(home_.record, fight_.meeting);
  hud_.Refresh();
  home_.Save();
  GoHome();
}

void BattleOv::LoadChange() {
  frame.engine.audio.PlayOneShot("ui/click");
  MakeOffer(home_.record, fight_.meeting, frame.random);
  friends_.Close();
  change_.Open();
}

void BattleOv::ChangeYes() {
  if (home_.IsOver()) return;
  frame.engine.audio.PlayOneShot("ui/click");
  change_.Close();
  if (!TakeOffer(home_.record, fight_.meeting)) {
    frame.engine.audio.PlayOneShot("ui/warning");
    return warning_.Open();
  }
  frame.engine.audio.PlayOneShot("classic/trade");
  hud_.Refresh();
  home_.Save();
  friends_.Open();
}

void BattleOv::ChangeNo() {
  frame.engine.audio.PlayOneShot("ui/click");
  change_.Close();
  friends_.Open();
}

void BattleOv::WarningOk() {
  frame.engine.audio.PlayOneShot("ui/click");
  warning_.Close();
  friends_.Open();
}

void BattleOv::GoHome() {
  if (home_.IsOver()) return;
  frame.engine.audio.PlayOneShot("ui/click");
  const NextScene next = LeaveMeeting(home_.record);
  fight_.Clear();
  frame.engine.time.scale = 1;
  const LevelType level = next == NextScene::Home ? LevelType::Home : LevelType::MM;
  if (home_.record.noads) return frame.carrier.Open(level);
  frame.carrier.OpenWithAds(level);
}

// Several ends may hold in one check, and each is settled in turn: the last one's figures stay on the panel.
void BattleOv::ShowResults(MeetingEnd end) {
  speed.DefaultSpeed();
  checkon_ = false;
  const MeetingResult result = SettleMeeting(home_.record, fight_.meeting, end, frame.tables.gunsData);
  hud_.Refresh();
  home_.Save();
  results_.Show(result, end);
}

void BattleOv::GameOver() {
  const std::optional<FinalScore> run = home_.GameOver();
  if (!run) return;
  // The record is the next run's now: nobody on the road may touch it any more.
  fight_.Clear();
  checkon_ = false;
  frame.engine.time.scale = 0;
  music_.Stop();
  hud_.Close();
  const KVMRXML& totals = home_.record;
  gameOver_.Show(GameOverReason::Shot, *run,
                 {.days = totals.totaldays, .killed = totals.totalkilled, .dead = totals.totaldead});
}

void BattleOv::OnUpdate() {
  Camera& camera = world.camera;
  const Vec2 screen = camera.ScreenSize();
  const float aspect = screen.x / std::max(screen.y, 1.f);
  camera.orthographicSize =
      std::max(MeetingRoad::kHalfHeight, (MeetingRoad::kRightEdge - MeetingRoad::kLeftEdge) / 2 / aspect);
  // The road stays at the foot of the view; a narrow window sees more sky.
  camera.position = {0, MeetingRoad::kBottom + camera.orthographicSize};
  LightUp();
  const float now = frame.engine.time.Now();
  if (now <= timetocheck_) return;
  timetocheck_ = now + kCheckPause;
  if (!checkon_ || home_.IsOver()) return;
  for (const MeetingEnd end : fight_.Check()) ShowResults(end);
}

void BattleOv::LightUp() {
  const Color outdoors = road_.Colors().ambient;
  const Color figures = Lerp(outdoors, kWhite, kFigureGlow);
  road_.light = outdoors;
  for (const auto* side : {&fight_.Team(), &fight_.Strangers()}) {
    for (const Handle<ClassicShooter>& fighter : *side) {
      if (fighter) fighter->light = figures;
    }
  }
}

}  // namespace dunmere::classic
