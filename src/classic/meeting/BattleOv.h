#pragma once

#include "classic/fighters/FightParticles.h"
#include "classic/home/GameOverOv.h"
#include "classic/home/HomeRecord.h"
#include "classic/meeting/MeetingFight.h"
#include "classic/meeting/MeetingPanels.h"
#include "classic/meeting/MeetingRoad.h"
#include "engine/audio/AudioSource.h"
#include "online/scene/FramedScene.h"

namespace dunmere::classic {

/// A meeting on the way home from a raid: the team on the right, an armed group on the left that offers a gun in
/// trade or demands a toll, and the fight when the team will do neither.
class BattleOv : public FramedScene {
 public:
  explicit BattleOv(Carrier& carrier);

  void StartFight();
  /// Pays the hostile group's toll and goes on home.
  void Pay();
  /// Shows the friendly group's offer, the same one each time.
  void LoadChange();
  void ChangeYes();
  void ChangeNo();
  void WarningOk();
  /// On home, or to the main menu when nobody of the team is left.
  void GoHome();

  const KVMRXML& Record() const { return home_.record; }
  const Meeting& GetMeeting() const { return fight_.meeting; }
  int GameLevel() const { return home_.gamelvl; }

 private:
  void ShowResults(MeetingEnd end);
  void GameOver();
  void OnUpdate() override;
  /// Everybody on the road in the light of the hour.
  void LightUp();

  HomeRecord home_{frame};
  MeetingRoad& road_;
  FightParticles& particles_;
  MeetingFight fight_;
  MeetingHud hud_{*this};
  FriendsPanel friends_{*this};
  EnemiesPanel enemies_{*this};
  ChangePanel change_{*this};
  MeetingWarningPanel warning_{*this};
  MeetingResultsPanel results_{*this};
  GameOverOv gameOver_;
  AudioSource music_;
  /// Game time of the next look how the fight stands.
  float timetocheck_ = 0;
  bool checkon_ = false;
};

}  // namespace dunmere::classic
