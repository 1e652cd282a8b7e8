#pragma once

#include <vector>

#include "online/battle/field/BattleLines.h"
#include "online/battle/rules/BattleRules.h"
#include "online/combat/Arena.h"

namespace dunmere {

/// Both sides of a battle without its scene, on the scene's field: each member of the squad goes behind a cover of
/// his own and the opponent's team behind theirs, and the squad stands up to fire as soon as it gets there. An
/// opponent whose cover is lost moves to the next free one at once.
class BattleField {
 public:
  BattleField(World& world, KVMRJSON& squad, KVMRJSON& opponent, const Tables& tables, std::uint64_t seed = 1)
      : arena(world, squad, tables), random_(seed), lines_(arena, random_) {
    for (OnlinePeople& person : squad.ppl) person.btl = 1;
    lines_.SpawnSquad(squad);
    lines_.LoadFences();
    for (int i = 0; i < Count(lines_.Squad()) && i < Count(lines_.Fences()); ++i) {
      lines_.SelectPosition(lines_.Squad()[i].peopleID, i);
    }
    lines_.PlaceEnemies(opponent);
    lines_.alert = [this](OnlineBattleSurv& fighter) {
      if (!lines_.TakeFreeCover(fighter)) fighter.StandForGood();
    };
    for (const BattleLines::Member& member : lines_.Squad()) squad_.push_back(member.fighter);
    lines_.Fight();
  }

  /// Every frame, after the world's update. Says how the fight stands, and ends it once it is decided.
  BattleCheck Check() {
    for (const Handle<OnlineBattleSurv>& member : squad_) {
      if (member && !member->IsDead() && member->OnPosition() && member->IsSit()) member->Attack();
    }
    const BattleCheck check = CheckBattle(Standing(lines_.Enemies()), Standing(squad_));
    if (check != BattleCheck::GoesOn) arena.isOver = true;
    return check;
  }

  const std::vector<Handle<OnlineBattleSurv>>& Squad() const { return squad_; }
  const std::vector<Handle<OnlineBattleSurv>>& Opponents() const { return lines_.Enemies(); }
  const BattleLines& Lines() const { return lines_; }

  Arena arena;

 private:
  static int Standing(const std::vector<Handle<OnlineBattleSurv>>& fighters) {
    int standing = 0;
    for (const Handle<OnlineBattleSurv>& fighter : fighters) standing += fighter && !fighter->IsDead();
    return standing;
  }

  Random random_;
  BattleLines lines_;
  std::vector<Handle<OnlineBattleSurv>> squad_;
};

}  // namespace dunmere
