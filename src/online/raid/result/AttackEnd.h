#pragma once

#include "online/raid/RaidContext.h"
#include "online/raid/result/LootRules.h"

namespace dunmere {

/// What an attack came to, for its scene's loot.
struct AttackOutcome {
  bool isWin = false;
  /// Defenders when it began, and those still standing.
  int totalEnemies = 0;
  int standing = 0;
  bool hasLucky = false;
};

/// How an attack ends: pen zombies keep half their wounds, the house is done with, and the outing's end settles what
/// was lost and what was found. At another player's base the player first picks a gun of his.
class AttackEnd {
 public:
  explicit AttackEnd(RaidContext& raid);

  std::function<void(const RaidTarget&)> disableEvent = [](const RaidTarget&) {};
  std::function<void()> showMap = [] {};
  /// The house goes out of view.
  std::function<void(House&)> leaveHouse = [](House& house) { house.SetActive(false); };
  /// What the attack brings in: the raid's loot, unless the scene has its own.
  std::function<Settlement(const AttackOutcome&)> takeLoot = [this](const AttackOutcome& outcome) {
    return RaidLoot(outcome);
  };

  /// What the attack has before it starts.
  void Begin(const RaidTarget& target, int totalEnemies);
  void End(bool isWin) { raid_.frame.end.End(isWin); }
  /// A won base: the gun to take, if it has more than one.
  void OpenAwardGun();

  const OutingResultPanel& Result() const { return raid_.frame.result; }
  /// The raid's one result panel, which the catch fills too.
  OutingResultPanel& ResultPanel() { return raid_.frame.result; }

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

  Settlement Settle(bool isWin);
  Settlement RaidLoot(const AttackOutcome& outcome);
  /// Sends the attackers who still stand home, and tells whether one of them is lucky.
  bool CallOffAttackers();
  void LeaveHouse();
  void CloseAwardGun();

  RaidContext& raid_;
  AwardGunPanel awardgunPanel_{*this};
  RaidTarget current_;
  int totalEnemies_ = 0;
  OutingLosses losses_;
  bool hasLucky_ = false;
};

}  // namespace dunmere
