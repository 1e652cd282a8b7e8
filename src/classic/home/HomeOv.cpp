#include "classic/home/HomeOv.h"

namespace dunmere::classic {
namespace {

/// The light in which a scene opened at night begins its fade, so the night falls at once.
constexpr float kDusk = 0.4f;

}  // namespace

HomeOv::HomeOv(Carrier& carrier)
    : FramedScene(carrier, std::make_unique<SceneFrame>(carrier)),
      sky_(world.Spawn<Backdrop>()),
      yard_(world.Spawn<HomeYard>()),
      turn_(world, home_, frame.tables),
      hud_(*this, home_.record),
      deadSurv_(frame.canvas, frame.tables),
      newSurv_(frame.canvas, frame.tables),
      event_(frame.canvas),
      gameOver_(frame.canvas, [this] { pause.operations.quit(); }),
      music_(frame.engine.audio, frame.engine.audio.music) {
  music_.loop = true;
  pause.operations = home_.Operations();
  hud_.nextDay = [this] { NextDay(); };
  hud_.nightButtons = {{"buildButton", "icons/build", "basebuild", [this] { build_.BuildOpen(); }},
                       {"survsButton", "icons/survivors", "basepeople", [this] { survs_.SurvsOpen(); }},
                       {"gunsButton", "icons/gunrepair", "baseguns", [this] { guns_.GunsOpen(); }},
                       {"changeButton", "icons/trader", "basetrader", [this] { trade_.ChangeOpen(); }},
                       {"raidButton", "icons/raid", "baseraid", [this] { raid_.RaidOpen(); }}};
  ConnectTurn();
  turn_.Start();
  hud_.waveTotal = turn_.wave.zmax;
  hud_.Open();
  if (home_.record.isDay) {
    PlayMusic("music/day");
  } else {
    sky_.daylight = kDusk;
    skyFade_ = frame.Run(NightSky());
  }
}

void HomeOv::ConnectTurn() {
  const auto loadRes = [this] { LoadRes(); };
  turn_.player.onStock = loadRes;
  for (ClassicShooter* surv : turn_.survs) surv->onStock = loadRes;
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
  hud_.waveTotal = turn_.wave.zmax;
  hud_.waveProgress = 0;
  skyFade_.Stop();
  skyFade_ = frame.Run(DaySky());
  LoadRes();
}

void HomeOv::TellNight(const NightNews& news) {
  speed.DefaultSpeed();
  frame.engine.audio.PlayOneShot("ui/dusk");
  // The last to open is the first to be read: the deaths, then a newcomer, then the event.
  if (news.event) event_.Show(*news.event);
  if (news.night.newcomer) newSurv_.NewSurvOpen(*news.night.newcomer);
  for (const DeathNotice& death : news.night.deaths) deadSurv_.Show(death);
  skyFade_.Stop();
  skyFade_ = frame.Run(NightSky());
  LoadRes();
}

void HomeOv::GameOver(GameOverReason reason, const FinalScore& run) {
  skyFade_.Stop();
  music_.Stop();
  hud_.Close();
  const KVMRXML& totals = home_.record;
  gameOver_.Show(reason, run, {.days = totals.totaldays, .killed = totals.totalkilled, .dead = totals.totaldead});
}

Routine HomeOv::NightSky() {
  co_await sky_.NightSky();
  PlayMusic("music/night");
}

Routine HomeOv::DaySky() {
  frame.engine.audio.PlayOneShot("ui/dawn");
  co_await sky_.DaySky();
  PlayMusic("music/day");
}

void HomeOv::PlayMusic(std::string_view name) {
  music_.SetClip(name);
  music_.Play();
}

void HomeOv::OnUpdate() {
  Camera& camera = world.camera;
  camera.orthographicSize = kOutdoorHalfHeight;
  camera.position = {HomeYard::kRightEdge - camera.HalfWidth(), kOutdoorCameraY};
  yard_.daylight = sky_.daylight;
}

}  // namespace dunmere::classic
