#pragma once

#include <vector>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"
#include "online/outing/opponents/OpponentRules.h"
#include "online/outing/settlement/Settlement.h"

namespace dunmere {

struct Names;

// The battle: the player's squad against the team of another base, each side behind its covers. These rules know no
// engine: the scene places, fights and shows what they decide.

/// The squad that the home marks for a battle, and the most of an opponent's team that comes to one.
inline constexpr int kBattleTeamSize = 5;
/// Covers standing on each side: six always, up to nine.
inline constexpr int kLeastBattleCovers = 6;
inline constexpr int kMostBattleCovers = 9;
/// What an opponent brings of either stock, at most.
inline constexpr int kMostBattleStock = 1000;

/// How many covers one side gets: one after another while a bound drawn anew for each allows.
int DrawCoverCount(Random& random);

/// Fits another base, already through `CleanOpponent`, for a battle: somebody with a gun to fight, at most five of
/// them, no storage guns to win, and a battle stock drawn from its base stock.
void PrepareBattleTeam(KVMRJSON& base, const Names& names, Random& random);

/// A bot team for the offline game: one to five fighters with their guns and a battle stock.
Opponent GenerateBattleTeam(const Names& names, Random& random);

enum class BattleCheck { GoesOn, Won, Lost };

/// The check between rounds of fire. With both sides gone the squad has won.
BattleCheck CheckBattle(int opponentsStanding, int squadStanding);

/// What the squad had when the fight began.
struct BattleStart {
  int bullets = 0;
  int medkits = 0;
  int fuel = 0;
  static BattleStart Of(const KVMRJSON& base) { return {.bullets = base.bb, .medkits = base.bm, .fuel = base.fuel}; }
};

/// What a win over `opponentCount` fighters adds to the player's rating score.
constexpr int BattleRatingGain(int opponentCount) { return opponentCount * opponentCount; }

/// The end's accounting, written into the player's record: the battle stock spent, the dead in their order and their
/// guns (to storage on a win, lost otherwise); on a win the beaten team's guns, details for each of its fighters,
/// the stock that it left, and the progress of the battle task. The opponent's record is never changed.
Settlement SettleBattle(KVMRJSON& base, const BattleStart& start, const std::vector<OnlinePeople>& lostPeople,
                        const KVMRJSON& opponent, int opponentCount, bool isWin, Random& random);

}  // namespace dunmere
