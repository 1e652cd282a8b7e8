#pragma once

#include <vector>

#include "classic/home/GameOverOv.h"
#include "classic/home/HomeRecord.h"
#include "classic/raid/RaidFight.h"
#include "classic/raid/RaidPanels.h"
#include "classic/raid/RaidRoom.h"
#include "engine/audio/AudioSource.h"
#include "online/scene/FramedScene.h"
#include "ui/overlays/TutorialOverlay.h"

namespace dunmere::classic {

/// The classic raid: the map of houses on the way, the rooms that the team clears one hour each, and the way home,
/// which now and then passes a meeting.
class RaidOv : public FramedScene {
 public:
  explicit RaidOv(Carrier& carrier);

  /// Goes into a house of the map: refused with a warning when no hours are left.
  void GoRaid(HouseType house);
  /// Ends the room, cleared or not, and shows what it gave.
  void RunAway();
  void GoHomeAsk();
  void GoHome();

  const KVMRXML& Record() const { return home_.record; }
  /// The map as the player sees it: what each house is, by its icon and colour.
  const RaidMapPanel& Map() const { return map_; }

 private:
  void GameOver();
  void TutorialCheck();
  void TutorialStart();
  void OnUpdate() override;

  HomeRecord home_{frame};
  RaidRun run_;
  Room room_;
  RaidRoom& roomArt_;
  RaidMapPanel map_{*this};
  FightPanel fight_{*this};
  RoomResultsPanel results_;
  GoHomePanel quit_{*this};
  GameOverOv gameOver_;
  ui::TutorialOverlay tutorial_{frame.canvas};
  AudioSource music_;
  RaidFight fightRoom_{world, home_.record, run_, frame.tables};
  bool inRoom_ = false;
  /// Game time of the next look whether the room is over.
  float timetocheck_ = 0;
};

}  // namespace dunmere::classic
