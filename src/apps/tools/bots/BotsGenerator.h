#pragma once

#include "apps/tools/bots/BotRules.h"
#include "apps/tools/console/ConsolePanel.h"
#include "engine/Scene.h"
#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/home/actors/HomeGarrison.h"
#include "scenery/Backdrop.h"
#include "scenery/OnlineSwipe.h"
#include "shell/Carrier.h"
#include "shell/WarningPanel.h"

namespace dunmere {

/// Makes bot accounts for the online game: a profile and a base, composed on the picture of a base, arranged by
/// dragging, and saved to the cloud under a new account. Other players meet these bases in their raids.
class BotsGenerator : public Scene {
 public:
  explicit BotsGenerator(Carrier& carrier);

  // The buttons
  void PlayerOpen();
  void PlayerRandom();
  void PlayerClose();
  void ResOpen();
  void ResRandom();
  void ResClose();
  void BuildRoom();
  void BuildVerstak();
  void BuildGenerator();
  void BuildFence(FenceType type);
  void PeopleOpen();
  void RandomPeople();
  void PeopleClose();
  void MoveOpen();
  void MoveClose();
  void Save();

  BotRecords bot;
  /// The bot's login and password, as last confirmed. The password is shown, as the operator must note it.
  std::string login;
  std::string pass;

 protected:
  void OnUpdate() override;

 private:
  struct PlayerFields {
    std::string login, pass, nick;
    bool isRussian = true;
    int country = 0;
  };

  ui::Nodes TopLayout();
  ui::Nodes PlayerLayout();
  ui::Nodes ResLayout();
  ui::Nodes BuildLayout();
  ui::Nodes PeopleLayout();
  void LoadRes() { top_.Refresh(); }
  void LoadRooms();
  Routine RegUserWait(std::string email, std::string password, OnlineUser user, KVMRJSON base);

  Carrier& carrier_;
  Random& random_;
  Backdrop& sky_;
  OnlineSwipe& swipe_;
  House& house_;
  Arena arena_;
  HomeGarrison garrison_{arena_};

  PlayerFields player_;
  std::array<std::string, 7> resFields_;
  ComposedSurvivor composed_;
  std::string levelField_;
  bool hasPlayer_ = false;
  bool isMoveMode_ = false;
  bool isWorking_ = false;
  bool isFramed_ = false;

  ToolDialog top_;
  ToolDialog playerPanel_;
  ToolDialog resPanel_;
  ToolDialog buildPanel_;
  ToolDialog peoplePanel_;
  WaitPanel wait_;
  WarningPanel warning_;
};

}  // namespace dunmere
