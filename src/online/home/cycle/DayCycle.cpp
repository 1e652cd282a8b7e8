/*
 * Leads the base through day and night. NextDay raises the day and starts a wave; Spawn sends the
 * zombies, waits until none is left and calls NextNight, which ends the fight, steps the record
 * and darkens the sky. If the last survivor falls while the wave runs, CheckSurvivors stops it and
 * Mourn ends the game instead. The slow parts are routines, held in wave_ and skyFade_ so that
 * they can be stopped.
 */
#include "online/home/cycle/DayCycle.h"

#include "online/home/cycle/WavePlan.h"

namespace dunmere {
namespace {

constexpr float kWaveCheckSeconds = 2;
/// Lets the last survivor be seen to fall.
constexpr float kMourningSeconds = 1.5f;
constexpr float kDusk = 0.4f;

}  // namespace

DayCycle::DayCycle(SceneSkeleton& scene, HomeContext& home, Arena& arena, Backdrop& sky)
    : scene_(scene),
      context_(scene.context),
      home_(home),
      arena_(arena),
      sky_(sky),
      music_(context_.engine.audio, context_.engine.audio.music),
      oraculPanel_(context_, [this] { NextDay(); }),
      hud_(scene, [this] { oraculPanel_.OraculCheck(); }),
      supplies_(context_.canvas),
      deadSurv_(context_.canvas, context_.tables),
      newsurvPanel_(context_.canvas, context_.tables),
      eventPanel_(context_.canvas, context_.tables),
      tutorials_(scene) {
  music_.loop = true;
  arena.zombieDied = [this] { ++hud_.waveProgress; };
  arena.survivorDied = [this](const OnlinePeople&) { CheckSurvivors(); };
}

void DayCycle::Start() {
  // A record left in daytime starts its wave from the beginning. One left at night gets no report,
  // since no night step has been taken on this path.
  if (context_.kvmrjson.isd) {
    PlayMusic("music/day");
    StartWave();
    tutorials_.TutorialCheck();
  } else {
    sky_.daylight = kDusk;
    skyFade_ = context_.Run(NightSky(std::nullopt));
  }
}

// The argument is the wanted visibility: true opens the base buttons, false closes them.
void DayCycle::HideInterface(bool isShown) {
  home_.buttons.SetOpen(isShown);
  hud_.HideInterface(isShown);
}

void DayCycle::NextDay() {
  KVMRJSON& base = context_.kvmrjson;
  base.isd = true;
  // Both fields get the raised number: after day 4, day and t2p are 5.
  base.t2p = ++base.day;
  supplies_.Close();
  hooks.dayBreaks();
  skyFade_ = context_.Run(DaySky());
  context_.SaveDataAll();
  StartWave();
}

void DayCycle::StartWave() {
  const int day = context_.kvmrjson.day;
  hud_.ShowDay(day, WavePlan{day}.Total());
  home_.buttons.ButtonsActivate(false);
  scene_.gameOver.RememberBase();
  home_.garrison.StartFight();
  wave_ = context_.Run(Spawn());
  hooks.waveStarts();
  // Comes after wave_ is set, because the check does nothing unless a wave runs. It catches a day
  // that begins with no survivors.
  CheckSurvivors();
}

Routine DayCycle::Spawn() {
  const WavePlan plan{context_.kvmrjson.day};
  for (int spawned = 0; spawned < plan.Total(); ++spawned) {
    const WaveZombie zombie = plan.NextZombie(context_.random);
    home_.garrison.SpawnZombie(zombie.ztype, static_cast<float>(zombie.zhealth),
                               zombie.damage ? static_cast<float>(*zombie.damage) : kZombieDamage);
    co_await Seconds(WavePlan::NextPause(context_.random));
  }
  // Waits before it looks, so night falls up to two seconds after the last zombie is gone.
  do {
    co_await Seconds(kWaveCheckSeconds);
  } while (home_.garrison.HasZombies());
  NextNight();
}

void DayCycle::CheckSurvivors() {
  if (!home_.garrison.Survs().empty() || !wave_.IsRunning()) return;
  arena_.isOver = true;
  // Stopping the wave keeps Spawn from going on to NextNight, and makes a further call return at
  // the test above, so Mourn is not started twice.
  wave_.Stop();
  context_.Run(Mourn());
}

Routine DayCycle::Mourn() {
  co_await Seconds(kMourningSeconds);
  scene_.speed.DefaultSpeed();
  // Stopped before the music, because a fade that is still waiting would start a track when it
  // ends.
  skyFade_.Stop();
  music_.Stop();
  hud_.Close();
  scene_.gameOver.EveryoneDied();
}

void DayCycle::NextNight() {
  home_.garrison.EndFight();
  home_.garrison.SnapshotFences();
  scene_.speed.DefaultSpeed();
  const NightReport report = NightStep(context_.kvmrjson, context_.tables, context_.random);
  if (report.PeopleChanged()) home_.garrison.ReloadPeople();
  if (report.event && report.event->tookZombies) hooks.zombiesEscaped();
  context_.engine.audio.PlayOneShot("ui/dusk");
  // After a short wave the dawn may still be fading in; left running, it would work on the sky
  // together with the dusk and start the day's music at night.
  skyFade_.Stop();
  skyFade_ = context_.Run(NightSky(report));
  Tell(report);
  context_.SaveDataAll();
  context_.LoadRes();
}

void DayCycle::Tell(const NightReport& report) {
  // The last to open is the first to be read.
  if (report.event) eventPanel_.Show(*report.event);
  if (report.newcomer) {
    newsurvPanel_.NewSurvOpen(report.newcomer->survivor.name, report.newcomer->survivor.skin, report.newcomer->gun);
  }
  // Opened after the event and the newcomer, so deaths are read before both.
  for (const NightReport::Death& death : report.deaths) {
    deadSurv_.Show({.name = death.survivor.name, .head = death.survivor.skin, .cause = std::string(death.cause)});
  }
}

Routine DayCycle::DaySky() {
  context_.engine.audio.PlayOneShot("ui/dawn");
  co_await sky_.DaySky();
  PlayMusic("music/day");
}

// The report is taken by value because the routine outlives the local one in NextNight.
Routine DayCycle::NightSky(std::optional<NightReport> report) {
  hud_.ShowNight(context_.kvmrjson.day);
  home_.buttons.ButtonsActivate(true);
  home_.HideInterface(false);
  hooks.nightBegins();
  // The interface is hidden only while the sky darkens. The tutorial check, the supplies and the
  // last hook wait until it is shown again.
  co_await sky_.NightSky();
  PlayMusic("music/night");
  home_.HideInterface(true);
  tutorials_.TutorialCheck();
  if (report) supplies_.Show(report->food, report->water);
  hooks.nightHasFallen();
}

void DayCycle::PlayMusic(std::string_view name) {
  music_.SetClip(name);
  music_.Play();
}

}  // namespace dunmere
