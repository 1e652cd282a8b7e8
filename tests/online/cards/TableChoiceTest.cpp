/*
 * Checks the steps between a tap on a card and the command that reaches the match. A card is first
 * selected and then played; one that needs a target turns the choice to targeting, and a second
 * call names the card it goes onto. The caller passes in whether the table is ready, and a refused
 * command returns no events, which is how these tests tell refusal from play.
 */
#include "online/cards/TableChoice.h"

#include <gtest/gtest.h>

#include "support/CardMatches.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

/// A match at the player's first turn.
struct Seat {
  // One seed feeds everything, so a failing seed plays the same match again.
  explicit Seat(std::uint64_t seed) : match(RealTables().cardData, seed), choices(seed), decoration(seed) {
    Random decks(seed);
    match.OpenGame(MixedDeck(decks), {}, decoration);
    match.GAME_StartGame(decoration);
  }

  Match match;
  Random choices;
  Random decoration;
  TableChoice choice;
};

TEST(TableChoiceTest, ACardIsPlayedOnceAndOnlyWhenTheTableIsReady) {
  Seat seat(2);
  Match& match = seat.match;
  ASSERT_EQ(match.phase(), MatchPhase::PlayerTurn);
  TableChoice& choice = seat.choice;
  EXPECT_FALSE(choice.TurnEnabled(match, true));                // nothing chosen
  EXPECT_FALSE(choice.GAME_SelectPlayerCard(match, false, 0));  // the table is still showing the last turn
  // The hand's size is one past its last position, so it is refused.
  EXPECT_FALSE(choice.GAME_SelectPlayerCard(match, true, Count(match.player().hand)));

  const MatchMove move = match.ChooseMove(Who::Player, seat.choices);
  ASSERT_FALSE(move.pass);
  ASSERT_TRUE(choice.GAME_SelectPlayerCard(match, true, move.hand));
  EXPECT_FALSE(choice.TurnEnabled(match, false));
  // A refused turn keeps the selection: the next line plays the same card without choosing it
  // again.
  EXPECT_TRUE(choice.GAME_PlayerTurn(match, false, seat.decoration).empty());
  EXPECT_FALSE(choice.GAME_PlayerTurn(match, true, seat.decoration).empty());
  // A second tap finds nothing chosen, and a pass waits for the table.
  EXPECT_TRUE(choice.GAME_PlayerTurn(match, true, seat.decoration).empty());
  EXPECT_TRUE(choice.GAME_PlayerPass(match, false, seat.decoration).empty());

  ASSERT_TRUE(choice.GAME_SelectPlayerCard(match, true, 0));
  choice.Clear();
  EXPECT_FALSE(choice.selected());
}

TEST(TableChoiceTest, AnAdditionalCardGoesOnlyOntoAHighlightedCardAndRaisingTheHandGivesUp) {
  // Play on until the player's AI would put an additional card down.
  for (std::uint64_t seed = 1;; ++seed) {
    Seat seat(seed);
    Match& match = seat.match;
    TableChoice& choice = seat.choice;
    while (match.phase() == MatchPhase::PlayerTurn) {
      const MatchMove move = match.ChooseMove(Who::Player, seat.choices);
      if (move.pass) {
        choice.GAME_PlayerPass(match, true, seat.decoration);
        continue;
      }
      ASSERT_TRUE(choice.GAME_SelectPlayerCard(match, true, move.hand));
      if (move.target < 0) {
        ASSERT_FALSE(choice.GAME_PlayerTurn(match, true, seat.decoration).empty());
        continue;
      }
      // Nothing is played yet: for a card with a target this call only starts the targeting.
      EXPECT_TRUE(choice.GAME_PlayerTurn(match, true, seat.decoration).empty());
      ASSERT_TRUE(choice.isTargeting());
      EXPECT_EQ(choice.targets(), match.Targets(move.hand));
      EXPECT_FALSE(choice.TurnEnabled(match, true));
      EXPECT_FALSE(choice.GAME_SelectPlayerCard(match, true, 0));

      // Gives up the targeting but not the chosen card, which is why `GAME_PlayerTurn` below can
      // start it again without a new selection.
      choice.GAME_HidePlayerHand(false);
      EXPECT_FALSE(choice.isTargeting());
      EXPECT_TRUE(choice.targets().empty());
      EXPECT_TRUE(choice.GAME_PlayerTurnAdditional(match, true, move.target, seat.decoration).empty());

      choice.GAME_PlayerTurn(match, true, seat.decoration);
      const int hand = Count(match.player().hand);
      // -1 is no highlighted card. The refusal leaves the targeting on, so the right target still
      // works next.
      EXPECT_TRUE(choice.GAME_PlayerTurnAdditional(match, true, -1, seat.decoration).empty());
      EXPECT_FALSE(choice.GAME_PlayerTurnAdditional(match, true, move.target, seat.decoration).empty());
      EXPECT_LT(Count(match.player().hand), hand);
      EXPECT_FALSE(choice.isTargeting());
      return;
    }
    // Bounds the search: if seeds 1 to 50 all end without such a move, the test fails instead of
    // running on.
    ASSERT_LT(seed, 50u) << "no match put an additional card down";
  }
}

}  // namespace
}  // namespace dunmere
