#pragma once

#include "engine/audio/AudioSource.h"
#include "online/home/HomeContext.h"
#include "online/home/cycle/HomeTutorials.h"
#include "online/home/cycle/OraculPanel.h"
#include "online/home/hud/DayHud.h"
#include "online/home/night/NightPanels.h"
#include "scenery/Backdrop.h"

namespace dunmere {

/// The moments of the cycle that the base's other features hang on.
struct DayHooks {
  ui::Action dayBreaks = [] {};
  /// Also when the scene opens on a day.
  ui::Action waveStarts = [] {};
  /// The record is already the night's.
  ui::Action nightBegins = [] {};
  /// The sky is dark, and the interface is back.
  ui::Action nightHasFallen = [] {};
  ui::Action zombiesEscaped = [] {};
};

/// Takes the base from night to day, through the wave, and into the next night.
class DayCycle {
 public:
  DayCycle(SceneSkeleton& scene, HomeContext& home, Arena& arena, Backdrop& sky);

  DayHooks hooks;

  /// Enters the phase that the record is in. A wave that was left unfinished is fought again.
  void Start();
  void HideInterface(bool isShown);
  void TutorialRestart() { tutorials_.TutorialStart(); }
  /// The day counter, the wave's bar and the next-day button.
  ui::Panel& Hud() { return hud_; }

 private:
  void NextDay();
  void StartWave();
  Routine Spawn();
  void CheckSurvivors();
  Routine Mourn();
  void NextNight();
  void Tell(const NightReport& report);
  Routine DaySky();
  Routine NightSky(std::optional<NightReport> report);
  void PlayMusic(std::string_view name);

  SceneSkeleton& scene_;
  SceneContext& context_;
  HomeContext& home_;
  Arena& arena_;
  Backdrop& sky_;
  AudioSource music_;
  OraculPanel oraculPanel_;
  DayHud hud_;
  SuppliesPanel supplies_;
  DeadSurv deadSurv_;
  NewSurvPanel newsurvPanel_;
  EventPanel eventPanel_;
  HomeTutorials tutorials_;
  RoutineHandle wave_;
  RoutineHandle skyFade_;
};

}  // namespace dunmere
