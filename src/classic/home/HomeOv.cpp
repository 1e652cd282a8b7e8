/*
 * Runs the classic home as a scene, joining the turn of day and night to the sky, the sound, the
 * HUD and the panels. The turn changes the record and reports through callbacks, which the scene
 * answers with notes, fades and a refreshed stock. The panels for the night's work share one desk,
 * whose changes return through LoadRes. One handle holds the current sky fade, which is stopped
 * before another begins. Each update then fits the camera and passes the light of the sky to the
 * yard and its figures.
 */
#include "classic/home/HomeOv.h"

namespace dunmere::classic {
namespace {

/// The light in which a scene opened at night begins its fade, so the night falls at once.
constexpr float kDusk = 0.4f;
/// People and zombies keep some light of their own at night, so that they read against the dark.
constexpr float kFigureGlow = 0.35f;

}  // namespace

// Members are built in the order of the header, so the record is loaded before the turn, the HUD
// and the desk take references to it. The game over panel looks up the quit action when its button
// is pressed, because that action is assigned only in the body below.
HomeOv::HomeOv(Carrier& carrier)
    : FramedScene(carrier, std::make_unique<SceneFrame>(carrier)),
      sky_(world.Spawn<Backdrop>()),
      yard_(world.Spawn<HomeYard>()),
      turn_(world, home_, frame.tables),
      hud_(*this, home_.record),
      deadSurv_(frame.canvas, frame.tables),
      newSurv_(frame.canvas, frame.tables),
      event_(frame.canvas, frame.tables),
      gameOver_(frame.canvas, [this] { pause.operations.quit(); }),
      music_(frame.engine.audio, frame.engine.audio.music),
      ambience_(frame.engine.audio, frame.engine.audio.effects) {
  music_.loop = true;
  // Wind and crickets keep their pitch whatever the speed of the wave.
  ambience_.loop = true;
  ambience_.ignoresGameSpeed = true;
  pause.operations = home_.Operations();
  // Added after the assignment above, which replaces the whole set of operations.
  pause.operations.tutorialRestart = [this] { tutorials_.TutorialStart(); };
  hud_.nextDay = [this] { NextDay(); };
  hud_.nightButtons = {{"buildButton", "icons/build", "basebuild", [this] { build_.BuildOpen(); }},
                       {"survsButton", "icons/survivors", "basepeople", [this] { survs_.SurvsOpen(); }},
                       {"gunsButton", "icons/gunrepair", "baseguns", [this] { guns_.GunsOpen(); }},
                       {"changeButton", "icons/trader", "basetrader", [this] { trade_.ChangeOpen(); }},
                       {"raidButton", "icons/raid", "baseraid", [this] { raid_.RaidOpen(); }}};
  hud_.isAwardOffered = [this] { return award_.IsOnOffer(); };
  hud_.awardOpen = [this] { award_.AwardOpen(); };
  // The callbacks are connected before Start, which may already begin a wave. The HUD opens after
  // it, so its first layout sees the settled record and the wave's size.
  ConnectTurn();
  turn_.Start();
  hud_.waveTotal = turn_.wave.zmax;
  hud_.Open();
  if (home_.record.isDay) {
    PlayHour(true);
    tutorials_.TutorialCheck();
  } else {
    sky_.daylight = kDusk;
    // This routine starts the night's music and checks the tutorial itself once the fade is over,
    // so this branch does neither.
    skyFade_ = frame.Run(NightSky());
  }
}

void HomeOv::ConnectTurn() {
  const auto loadRes = [this] { LoadRes(); };
  turn_.player.onStock = loadRes;
  for (ClassicShooter* surv : turn_.survs) surv->onStock = loadRes;
  // The loot is already in the record when this runs; the flying icon only shows it. Each report
  // counts one fallen zombie towards the wave's bar.
  turn_.onLoot = [this](ClassicZombie& zombie, const Loot& loot) {
    auto& flying = world.Spawn<FlyingLoot>(LootIcon(loot.kind));
    flying.position = zombie.Position();
    ++hud_.waveProgress;
    LoadRes();
  };
  turn_.onFallen = [this](const People&) { LoadRes(); };
  turn_.onNight = [this](const NightNews& news) { TellNight(news); };
  turn_.onGameOver = [this](GameOverReason reason, const FinalScore& run) { GameOver(reason, run); };
}

void HomeOv::LoadRes() { frame.LoadRes(); }

void HomeOv::NextDay() {
  turn_.NextDay();
  if (!home_.record.isDay) return;
  award_.Withdraw();
  // Read after the turn has started the new wave, so it is the new wave's size.
  hud_.waveTotal = turn_.wave.zmax;
  hud_.waveProgress = 0;
  // A player may move on before the night has fully fallen. Without this stop the old fade would
  // still end by starting the night's music and the night's tutorial check.
  skyFade_.Stop();
  skyFade_ = frame.Run(DaySky());
  LoadRes();
}

void HomeOv::TellNight(const NightNews& news) {
  speed.DefaultSpeed();
  frame.engine.audio.PlayOneShot("ui/dusk");
  // The last to open is the first to be read: the deaths, then a newcomer, then the event.
  if (news.event) event_.Show(*news.event);
  if (const std::optional<Newcomer>& newcomer = news.night.newcomer) {
    newSurv_.NewSurvOpen(newcomer->name, newcomer->look, newcomer->gun);
  }
  for (const DeathNotice& death : news.night.deaths) {
    deadSurv_.Show({.name = death.name, .head = death.head, .cause = death.cause});
  }
  award_.Offer();
  hud_.isNightFallen = false;
  skyFade_.Stop();
  skyFade_ = frame.Run(NightSky());
  LoadRes();
}

void HomeOv::GameOver(GameOverReason reason, const FinalScore& run) {
  // A fade left running would start the music again when it ended.
  skyFade_.Stop();
  music_.Stop();
  ambience_.Stop();
  hud_.Close();
  // The run has been scored by now and the record belongs to the next one. That is why the run's
  // own figures arrive separately and only the lifetime totals are read here.
  const KVMRXML& totals = home_.record;
  gameOver_.Show(reason, run, {.days = totals.totaldays, .killed = totals.totalkilled, .dead = totals.totaldead});
}

Routine HomeOv::NightSky() {
  co_await sky_.NightSky();
  hud_.isNightFallen = true;
  hud_.Refresh();
  PlayHour(false);
  tutorials_.TutorialCheck();
}

// The dawn sound plays at once, but the day's music waits until the sky has changed.
Routine HomeOv::DaySky() {
  frame.engine.audio.PlayOneShot("ui/dawn");
  co_await sky_.DaySky();
  PlayHour(true);
}

void HomeOv::PlayHour(bool isDay) {
  music_.SetClip(isDay ? "music/day" : "music/night");
  music_.Play();
  ambience_.SetClip(isDay ? "classic/day" : "classic/night");
  ambience_.Play();
}

void HomeOv::OnUpdate() {
  // The road stays at the bottom; a window too narrow for the yard sees more sky instead.
  Camera& camera = world.camera;
  const Vec2 screen = camera.ScreenSize();
  // A window of zero height counts as one high, which avoids a division by zero.
  const float aspect = screen.x / std::max(screen.y, 1.f);
  // The view is at least as high as usual and grows when the yard would not fit across. A yard 16
  // wide in a window twice as wide as high needs a half height of 16 / 2 / 2 = 4.
  camera.orthographicSize = std::max(kOutdoorHalfHeight, (HomeYard::kRightEdge - HomeYard::kLeftEdge) / 2 / aspect);
  // The yard's right edge stays at the right of the view. Vertically the camera rises by as much
  // as the half height grows, so the lower edge of the view does not move.
  camera.position = {HomeYard::kRightEdge - camera.HalfWidth(),
                     kOutdoorCameraY + camera.orthographicSize - kOutdoorHalfHeight};
  yard_.daylight = sky_.daylight;
  yard_.beds = home_.record.beds + kFirstBeds;
  yard_.sleepers = Count(home_.record.people) + 1;
  LightUp();
}

void HomeOv::LightUp() {
  const Color outdoors = sky_.Colors().ambient;
  // Moves the ambient light 35% of the way to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.35 =
  // 0.48.
  const Color figures = Lerp(outdoors, kWhite, kFigureGlow);
  yard_.light = turn_.blocks.light = turn_.pins.light = outdoors;
  turn_.player.light = figures;
  for (ClassicShooter* surv : turn_.survs) surv->light = figures;
  // Zombies come and go during a wave, so they are looked up anew each time instead of being kept
  // in a list.
  for (Object* enemy : world.FindByTag(kEnemyTag)) {
    if (auto* zombie = dynamic_cast<ClassicZombie*>(enemy)) zombie->light = figures;
  }
}

}  // namespace dunmere::classic
