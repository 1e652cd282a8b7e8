#pragma once

#include "classic/home/AwardPanels.h"
#include "classic/home/BuildPanel.h"
#include "classic/home/GameOverOv.h"
#include "classic/home/GunsPanel.h"
#include "classic/home/HomeHud.h"
#include "classic/home/HomeTurn.h"
#include "classic/home/HomeTutorials.h"
#include "classic/home/HomeYard.h"
#include "classic/home/NightNotes.h"
#include "classic/home/RaidPanels.h"
#include "classic/home/SurvsPanels.h"
#include "classic/home/TradePanel.h"
#include "scenery/Backdrop.h"

namespace dunmere::classic {

/// The classic home: its record, its yard under the sky, the turn of day and night, and the panels that tell of
/// them.
class HomeOv : public FramedScene {
 public:
  explicit HomeOv(Carrier& carrier);

  const HomeRecord& Home() const { return home_; }

 private:
  void ConnectTurn();
  /// Shows a change of the stock.
  void LoadRes();
  void NextDay();
  void TellNight(const NightNews& news);
  void GameOver(GameOverReason reason, const FinalScore& run);
  Routine NightSky();
  Routine DaySky();
  /// The music and the sounds of the hour.
  void PlayHour(bool isDay);
  void OnUpdate() override;
  /// Everything in the yard in the light of the hour.
  void LightUp();

  HomeRecord home_{frame};
  Backdrop& sky_;
  HomeYard& yard_;
  HomeTurn turn_;
  HomeHud hud_;
  DeadSurv deadSurv_;
  NewSurvPanel newSurv_;
  EventPanel event_;
  GameOverOv gameOver_;
  HomeDesk desk_{home_, turn_, frame.tables, [this] { LoadRes(); }};
  BuildPanel build_{desk_};
  GunsPanel guns_{desk_};
  SurvsPanel survs_{desk_};
  TradePanel trade_{desk_};
  RaidPanel raid_{desk_};
  AwardPanels award_{desk_};
  HomeTutorials tutorials_{*this, home_};
  AudioSource music_;
  AudioSource ambience_;
  RoutineHandle skyFade_;
};

}  // namespace dunmere::classic
