#pragma once

#include "online/items/ItemPopups.h"
#include "online/outing/OutingResultPanel.h"
#include "online/raid/RaidContext.h"
#include "online/raid/result/LootRules.h"

namespace dunmere {

/// How an attack ends: pen zombies keep half their wounds, the house is done with, and the result panel tells what
/// was lost and what was found. At another player's base the player first picks a gun of his.
class AttackEnd {
 public:
  AttackEnd(RaidContext& raid, ItemPopups& popups);

  std::function<void(const RaidTarget&)> disableEvent = [](const RaidTarget&) {};
  std::function<void()> showMap = [] {};

  /// What the attack has before it starts.
  void Begin(const RaidTarget& target, int totalEnemies);
  void End(bool isWin);
  /// A won base: the gun to take, if it has more than one.
  void OpenAwardGun();

  const OutingResultPanel& Result() const { return awardPanel_; }
  /// The raid's one result panel, which the catch fills too.
  OutingResultPanel& ResultPanel() { return awardPanel_; }

 private:
  /// The guns of a beaten base, one of which the player takes.
  class AwardGunPanel : public ui::Panel {
   public:
    explicit AwardGunPanel(AttackEnd& end) : Panel(end.raid_.scene.canvas, "awardgunPanel"), end_(end) {}

    std::vector<OnlineGuns> guns;
    int awardgunIndex = 0;

   protected:
    ui::Nodes Layout() override;

   private:
    AttackEnd& end_;
  };

  /// Sends the attackers who still stand home, and tells whether one of them is lucky.
  bool CallOffAttackers();
  void LeaveHouse();
  void CloseAwardGun();
  void GameOverCheck();

  RaidContext& raid_;
  ItemPopups& popups_;
  OutingResultPanel awardPanel_;
  AwardGunPanel awardgunPanel_{*this};
  RaidTarget current_;
  int totalEnemies_ = 0;
  OutingLosses losses_;
  bool hasLucky_ = false;
};

}  // namespace dunmere
