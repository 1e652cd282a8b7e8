#pragma once

#include <array>
#include <vector>

#include "online/battle/fighters/OnlineBattleSurv.h"
#include "online/battle/rules/BattleRules.h"
#include "online/combat/Arena.h"

namespace dunmere {

/// Both sides of a battle without its scene: each member walks to his place in one of three rows, the squad to the
/// left and the opponent to the right, and the squad stands up to fire as soon as it gets there.
class BattleField {
 public:
  static constexpr std::array<float, 3> kRowsY{-2.5f, -3.5f, -4.5f};

  BattleField(World& world, KVMRJSON& squad, KVMRJSON& opponent, const Tables& tables)
      : arena(world, squad, tables), world_(world) {
    LineUp(squad, false);
    LineUp(opponent, true);
  }

  /// Every frame, after the world's update. Says how the fight stands, and ends it once it is decided.
  BattleCheck Check() {
    for (const Handle<OnlineBattleSurv>& member : squad_) {
      if (member && !member->IsDead() && member->OnPosition() && member->IsSit()) member->Attack();
    }
    const BattleCheck check = CheckBattle(Standing(opponents_), Standing(squad_));
    if (check != BattleCheck::GoesOn) arena.isOver = true;
    return check;
  }

  const std::vector<Handle<OnlineBattleSurv>>& Squad() const { return squad_; }
  const std::vector<Handle<OnlineBattleSurv>>& Opponents() const { return opponents_; }

  Arena arena;

 private:
  void LineUp(KVMRJSON& side, bool isEnemy) {
    std::vector<Handle<OnlineBattleSurv>>& fighters = isEnemy ? opponents_ : squad_;
    for (int i = 0; i < static_cast<int>(side.ppl.size()); ++i) {
      auto& fighter = world_.Spawn<OnlineBattleSurv>(arena, side, side.ppl[i], isEnemy);
      const float x = (4 + static_cast<float>(i / 3) * 2.5f) * (isEnemy ? 1.f : -1.f);
      fighter.position = {x * 2, -3};
      fighter.SetPosition(x, kRowsY[i % 3]);
      fighter.Fight();
      fighters.emplace_back(fighter);
    }
  }

  static int Standing(const std::vector<Handle<OnlineBattleSurv>>& fighters) {
    int standing = 0;
    for (const Handle<OnlineBattleSurv>& fighter : fighters) standing += fighter && !fighter->IsDead();
    return standing;
  }

  World& world_;
  std::vector<Handle<OnlineBattleSurv>> squad_;
  std::vector<Handle<OnlineBattleSurv>> opponents_;
};

}  // namespace dunmere
