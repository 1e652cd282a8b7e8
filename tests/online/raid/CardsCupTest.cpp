/*
 * Checks the stake and payout of a card cup. Start takes the stake from the base's dtl,
 * RoundComplete counts wins until a loss or the third win completes the cup, and ResultsClose pays
 * out what was won.
 */
#include <gtest/gtest.h>

#include "online/raid/cards/CardsCup.h"

namespace dunmere {
namespace {

TEST(CardsCup, PaysTheStakeForEachWinAndFourTimesForThree) {
  struct Case {
    int wins;
    int paid;  // of a stake of 5, already taken
  };
  // With a stake of 5, one or two wins pay 5 each, but three pay 4 * 5 = 20 instead of 15.
  for (const auto& [wins, paid] : {Case{0, 0}, Case{1, 5}, Case{2, 10}, Case{3, 20}}) {
    KVMRJSON base{.dtl = 7};
    CardsCup cup;
    cup.SetStake(5);
    ASSERT_TRUE(cup.Start(base));
    EXPECT_EQ(base.dtl, 2);
    CardsCup::Next next = CardsCup::Next::None;
    for (int i = 0; i < wins; ++i) next = cup.RoundComplete(true);
    // Three wins complete the cup by themselves; fewer need a loss to end it.
    if (wins < CardsCup::kRounds) next = cup.RoundComplete(false);
    EXPECT_EQ(next, CardsCup::Next::Complete) << wins;
    EXPECT_EQ(cup.Wins(), wins);
    EXPECT_EQ(cup.ResultsClose(base), paid) << wins;
    EXPECT_EQ(base.dtl, 2 + paid) << wins;
    // Closing twice pays once.
    EXPECT_EQ(cup.ResultsClose(base), 0);
  }
}

TEST(CardsCup, OffersTheNextMatchAfterAWinBelowThree) {
  KVMRJSON base{.dtl = 1};
  CardsCup cup;
  ASSERT_TRUE(cup.Start(base));
  EXPECT_EQ(cup.RoundComplete(true), CardsCup::Next::NextRound);
  EXPECT_EQ(cup.Secured(), 1);
  EXPECT_EQ(cup.RoundComplete(true), CardsCup::Next::NextRound);
  EXPECT_EQ(cup.RoundComplete(true), CardsCup::Next::Complete);
  // The default stake is 1, so the third win lifts the secured amount from 2 to 4.
  EXPECT_EQ(cup.Secured(), 4);
}

TEST(CardsCup, AStakeAboveThePartsHeldTakesNothing) {
  KVMRJSON base{.dtl = 4};
  CardsCup cup;
  // Cut to 5, this is still more than the 4 held, so Start refuses and leaves both the parts and
  // the cup untouched.
  cup.SetStake(5.9f);
  EXPECT_EQ(cup.Stake(), 5);
  EXPECT_FALSE(cup.Start(base));
  EXPECT_EQ(base.dtl, 4);
  EXPECT_FALSE(cup.IsPlaying());
  // The slider's value is cut to a whole number of its range.
  cup.SetStake(0.5f);
  EXPECT_EQ(cup.Stake(), CardsCup::kMinStake);
  cup.SetStake(1e9f);
  EXPECT_EQ(cup.Stake(), CardsCup::kMaxStake);
}

TEST(CardsCup, ACardHouseMatchIsNoPartOfACup) {
  KVMRJSON base{.dtl = 10};
  CardsCup cup;
  cup.SetStake(3);
  ASSERT_TRUE(cup.Start(base));
  cup.RoundComplete(false);
  cup.ResultsClose(base);
  // The lost cup has already cost 3 of the 10 parts; a win in the house match must neither count
  // nor pay, so 7 remain.
  cup.StartHouseMatch();
  EXPECT_EQ(cup.RoundComplete(true), CardsCup::Next::None);
  EXPECT_EQ(cup.Wins(), 0);
  EXPECT_EQ(cup.ResultsClose(base), 0);
  EXPECT_EQ(base.dtl, 7);
}

}  // namespace
}  // namespace dunmere
