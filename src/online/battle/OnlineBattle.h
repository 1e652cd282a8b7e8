#pragma once

#include "online/battle/field/BattleGround.h"
#include "online/battle/field/BattleLines.h"
#include "online/battle/field/BattleView.h"
#include "online/battle/panels/BattleBar.h"
#include "online/battle/panels/BattleCanvas.h"
#include "online/battle/panels/OpponentPanel.h"
#include "online/battle/panels/SquadSelector.h"
#include "online/battle/rules/BattleRules.h"
#include "online/outing/OutingFrame.h"
#include "scenery/Backdrop.h"

namespace dunmere {

/// A battle: the squad that the home has sent against the team of another base. The player chooses one of three
/// opponents, puts each member behind a cover, and after a countdown stands them up to fire and sends them down again
/// until one side is gone or the squad runs.
class OnlineBattle : public SceneSkeleton {
 public:
  explicit OnlineBattle(Carrier& carrier);

  const BattleLines& Lines() const { return lines_; }
  /// The three to choose from, once they are there.
  const std::vector<Opponent>& Opponents() const { return opponents_; }

 private:
  /// Once the record is there: the squad and the covers.
  void Prepare();
  Routine LoadOpponents();
  void ShowOpponents();
  void ChooseOpponent(int oppoID);

  void OpenSelector(int fenceID);
  void SelectPosition(const std::string& peopleID);
  void CloseSelector();

  void StartBattle();
  Routine PlaceEnemies();
  Routine Countdown();
  void CounterComplete();

  void OnUpdate() override;
  void Alert(OnlineBattleSurv& fighter);
  /// After a look round, the next free cover of his side, or none.
  Routine MoveCover(Handle<OnlineBattleSurv> fighter, float seconds);
  void Runaway();
  void RunawayYes();
  void AttackEnd(bool isWin);
  Settlement Settle(bool isWin);

  Backdrop& sky_;
  BattleView& view_;
  BattleGround& ground_;
  OutingFrame frame_;
  BattleLines lines_;

  std::vector<Opponent> opponents_;
  int currentenemy_ = 0;
  OnlineUser myData_;
  BattleStart start_;
  int enemyCount_ = 0;
  std::vector<OnlinePeople> lostPeople_;
  bool isFight_ = false;
  float timetocheck_ = 0;
  std::optional<int> currentFence_;

  BattleBar bar_{*this};
  BattleCanvas canvas_;
  OpponentPanel oppoPanel_{context};
  SquadSelector selector_{context, lines_};
  QuestionPanel runawayPanel_{context.canvas, "runawayPanel"};
};

}  // namespace dunmere
