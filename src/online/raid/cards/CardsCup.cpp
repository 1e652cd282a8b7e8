/*
 * Keeps the cup's stake, wins and whether it is being played, and moves details in and out of the
 * base. `Start` takes the stake, `RoundComplete` counts wins, and `ResultsClose` pays once, since
 * it ends the cup.
 */
#include "online/raid/cards/CardsCup.h"

#include <algorithm>
#include <cmath>

namespace dunmere {

int CardsCup::Payout(int stake, int wins) {
  // A stake of 5 pays 0, 5, 10 or 20 for 0 to 3 wins.
  if (wins >= kRounds) return 4 * stake;
  return stake * std::max(wins, 0);
}

void CardsCup::StartHouseMatch() {
  isCardsCup_ = false;
  cardsCupStage_ = 0;
}

void CardsCup::SetStake(float value) {
  cardscupDepositCount_ = std::clamp(static_cast<int>(std::trunc(value)), kMinStake, kMaxStake);
}

bool CardsCup::Start(KVMRJSON& base) {
  if (base.dtl < cardscupDepositCount_) return false;
  base.dtl -= cardscupDepositCount_;
  cardsCupStage_ = 0;
  isCardsCup_ = true;
  return true;
}

CardsCup::Next CardsCup::RoundComplete(bool isRoundWinned) {
  if (!isCardsCup_) return Next::None;
  if (!isRoundWinned) return Next::Complete;
  ++cardsCupStage_;
  return cardsCupStage_ >= kRounds ? Next::Complete : Next::NextRound;
}

int CardsCup::ResultsClose(KVMRJSON& base) {
  const int paid = isCardsCup_ ? Secured() : 0;
  base.dtl += paid;
  cardsCupStage_ = 0;
  isCardsCup_ = false;
  return paid;
}

}  // namespace dunmere
