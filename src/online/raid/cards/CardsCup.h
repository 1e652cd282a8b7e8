#pragma once

#include "data/records/KVMRJSON.h"

namespace dunmere {

/// The cards cup of a raid: up to three matches in a row for a stake of details. The stake is paid at the start and
/// comes back once for one win, twice for two and four times for three; every won match also pays its trophy.
class CardsCup {
 public:
  /// What follows a match of the cup.
  enum class Next {
    None,       ///< No cup is being played: a card house's match.
    NextRound,  ///< Won, and another match is to come.
    Complete,   ///< Lost, drawn or the third win: the cup is over.
  };

  static constexpr int kRounds = 3;
  /// The stake the slider offers, in details.
  static constexpr int kMinStake = 1;
  static constexpr int kMaxStake = 10;

  /// The details paid back for this many wins.
  static int Payout(int stake, int wins);

  /// A card house's match is no part of a cup.
  void StartHouseMatch();
  /// The stake shown on the panel, cut to a whole number within the slider's range.
  void SetStake(float value);
  /// Takes the stake and begins; false, with nothing taken, when the base holds fewer details.
  bool Start(KVMRJSON& base);
  /// Counts a match's outcome.
  Next RoundComplete(bool isRoundWinned);
  /// Pays what the wins have earned and ends the cup; the details paid.
  int ResultsClose(KVMRJSON& base);

  int Stake() const { return cardscupDepositCount_; }
  int Wins() const { return cardsCupStage_; }
  bool IsPlaying() const { return isCardsCup_; }
  /// What the wins so far are worth.
  int Secured() const { return Payout(cardscupDepositCount_, cardsCupStage_); }

 private:
  int cardscupDepositCount_ = kMinStake;
  int cardsCupStage_ = 0;
  bool isCardsCup_ = false;
};

}  // namespace dunmere
