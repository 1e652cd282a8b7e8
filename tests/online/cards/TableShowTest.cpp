/*
 * Checks that the animated table ends up showing what the match holds. A command on the match
 * returns events, and the show plays them over many frames, changing its own picture in `shown` as
 * it goes. The tests hand it the events, step the clock and the show until input is taken again,
 * and only then compare, since the picture lags behind the match while events are queued. Some
 * send events made by hand to try a single effect.
 */
#include "online/cards/TableShow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Tween.h"
#include "support/CardMatches.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

const CardData& Data() { return RealTables().cardData; }

// Never finishes: when one tween ends the next begins.
Routine Forever() {
  while (true) co_await Tween(1, Ease::Linear, [](float) {});
}

/// A match at its table, and the frames that play it.
struct Table {
  explicit Table(std::uint64_t seed)
      : match(Data(), seed),
        choices(seed),
        decoration(seed),
        show(time, match, Data(), [this](auto name, float) { sounds.emplace(name); }) {}

  /// Shows what a command returned, and counts the frames until the table takes input again.
  int Show(Match::Events events) {
    show.Play(std::move(events));
    int frames = 0;
    // The limit keeps a show that never finishes from hanging the test. It then returns 100,000
    // with input still refused.
    while (!show.TakesInput() && frames < 100'000) {
      time.BeginFrame();
      show.Update();
      ++frames;
    }
    return frames;
  }

  Time time;
  Match match;
  Random choices;
  Random decoration;
  std::set<std::string> sounds;
  // Last, because it is built from the clock and the match above, and its callback writes into
  // `sounds`. The callback holds `this`, so a table must stay where it was made.
  TableShow show;
};

// The match and the show keep their cards in different types. Both overloads reduce a line to
// pairs of card and health, in order, so that the two can be compared.
std::vector<std::pair<int, int>> Cards(const std::vector<TableCard>& line) {
  std::vector<std::pair<int, int>> cards;
  for (const TableCard& card : line) cards.emplace_back(card.card, card.hl);
  return cards;
}

std::vector<std::pair<int, int>> Cards(const std::vector<ShownCard>& line) {
  std::vector<std::pair<int, int>> cards;
  for (const ShownCard& card : line) cards.emplace_back(card.card, card.health);
  return cards;
}

/// Once its queue is empty, the table shows the match as it stands.
void ExpectShown(const Table& table) {
  for (const Who who : {Who::Player, Who::Enemy}) {
    const Side& side = table.match.side(who);
    const ShownSide& shown = who == Who::Player ? table.show.shown.player : table.show.shown.enemy;
    EXPECT_EQ(shown.hand, side.hand) << NameOf(who);
    EXPECT_EQ(Cards(shown.units), Cards(side.units)) << NameOf(who);
    EXPECT_EQ(Cards(shown.defences), Cards(side.defences)) << NameOf(who);
    EXPECT_EQ(shown.chips, side.chips) << NameOf(who);
    EXPECT_EQ(shown.passed, side.passed) << NameOf(who);
    EXPECT_EQ(shown.cemetery, side.cemetery) << NameOf(who);
    // The checks above do not stop the test, so the lines may still differ in length here; the
    // shorter one keeps the index within both.
    for (std::size_t i = 0; i < std::min(shown.units.size(), side.units.size()); ++i) {
      EXPECT_EQ(shown.units[i].abils, side.units[i].abils);
    }
  }
}

TEST(TableShowTest, OnceItsQueueIsShownTheTableShowsTheMatchAsItStands) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Table table(seed);
    Random decks(seed);
    table.Show(table.match.OpenGame(MixedDeck(decks), {.inRaid = true}, table.decoration));
    // Compared as multisets, so the order of the cards does not matter but a card held twice must
    // be shown twice.
    EXPECT_EQ(std::multiset(table.show.shown.openingHand.begin(), table.show.shown.openingHand.end()),
              std::multiset(table.match.player().hand.begin(), table.match.player().hand.end()));
    // The card drawn goes to the end of the hand, and into the view of the one given back.
    for (const int position : {2, 4}) {
      const int given = table.show.shown.openingHand.at(position);
      table.Show(table.match.GAME_ChangeStartCard(given, table.decoration));
      EXPECT_EQ(table.show.shown.openingHand.at(position), table.match.player().hand.back());
    }

    table.Show(table.match.GAME_StartGame(table.decoration));
    while (table.match.phase() == MatchPhase::PlayerTurn) {
      // `Show` has emptied the queue before each round, so this compares the two at rest.
      ExpectShown(table);
      EXPECT_TRUE(table.show.shown.isHandRaised);
      const MatchMove move = table.match.ChooseMove(Who::Player, table.choices);
      table.Show(move.pass ? table.match.GAME_PlayerPass(table.decoration)
                           : table.match.GAME_PlayerTurn(move.hand, move.target, table.decoration));
    }
    if (table.match.phase() == MatchPhase::Trophy) {
      EXPECT_EQ(table.show.shown.trophies, table.match.trophies());
      // Takes the first trophy, the one at index 0 that the next line expects.
      table.Show(table.match.GAME_CloseTrophies(0));
      EXPECT_EQ(table.show.shown.takenTrophy, table.match.trophies()[0]);
    }
    EXPECT_EQ(table.show.shown.outcome, table.match.outcome());
    ExpectShown(table);
    // Failures so far have not ended the loop. This names the seed to repeat and stops before the
    // others bury it.
    if (::testing::Test::HasFailure()) return ADD_FAILURE() << "seed " << seed;
  }
}

TEST(TableShowTest, TheTableTakesNoInputUntilItHasShownEverything) {
  Table table(1);
  const Match::Events message = {{.type = MatchEventType::Message, .text = "cardgmrnd"}};
  // Only queued, as no frame has passed. `Show` below queues the same message behind it, so its
  // frames cover both: 2 * (0.25 + 1 + 0.25) = 3 seconds.
  table.show.Play(message);
  EXPECT_FALSE(table.show.TakesInput());
  const int frames = table.Show(message);
  // Two messages, each rising for a quarter of a second, held for one and fading for a quarter.
  EXPECT_NEAR(frames * Time::kFrameSeconds, 3, 0.1);
  EXPECT_TRUE(table.show.TakesInput());
  EXPECT_TRUE(table.show.shown.message.empty());

  // Something that moves on forever elsewhere holds nothing up.
  Routines elsewhere(table.time);
  // Runs on the same clock but in its own set of routines, so the show must wait only for its own.
  elsewhere.Run(Forever());
  table.show.Play(message);
  for (int frame = 0; frame < 60; ++frame) {
    table.time.BeginFrame();
    elsewhere.Update();
    table.show.Update();
  }
  EXPECT_TRUE(table.show.TakesInput());
}

TEST(TableShowTest, AHitCardShowsItsHealthWithinZeroToAThousand) {
  Table table(3);
  table.Show(table.match.OpenGame(MixedDeck(table.choices), {}, table.decoration));
  table.Show(table.match.GAME_StartGame(table.decoration));
  const int card = table.match.player().hand.front();
  // Made by hand, to put the card on the table where a hit can find it. The match knows nothing of
  // it, so from here on the two differ on purpose.
  table.Show({{.type = MatchEventType::Play, .card = card}});
  // The event carries the new health and not the damage: 2 after a shown 1000 gives 2. Values
  // outside the range are cut to its nearer end.
  for (const auto [health, shown] : {std::pair{-7, 0}, std::pair{5000, 1000}, std::pair{2, 2}}) {
    table.Show({{.type = MatchEventType::Hit, .card = card, .health = health}});
    ASSERT_NE(table.show.shown.Find(Who::Player, card), nullptr);
    EXPECT_EQ(table.show.shown.Find(Who::Player, card)->health, shown) << health;
  }
}

TEST(TableShowTest, ANewMatchStartsOnAnEmptyTable) {
  Table table(6);
  // Queued without stepping; `Show` on the next line plays the opening and the start together.
  table.show.Play(table.match.OpenGame(MixedDeck(table.choices), {}, table.decoration));
  table.Show(table.match.GAME_StartGame(table.decoration));
  // Left unplayed, so that `Clear` has something to throw away.
  table.show.Play(table.match.GAME_PlayerPass(table.decoration));
  ASSERT_FALSE(table.show.TakesInput());
  table.show.Clear();
  EXPECT_TRUE(table.show.TakesInput());
  EXPECT_TRUE(table.show.shown.player.hand.empty() && table.show.shown.enemy.hand.empty());
  EXPECT_EQ(table.show.shown.player.chips, 0);
  EXPECT_FALSE(table.show.shown.isHandRaised || table.show.shown.flight || table.show.shown.outcome);
  // What was queued is gone for good.
  for (int frame = 0; frame < 300; ++frame) {
    // Events that survived `Clear` would show up during these frames.
    table.time.BeginFrame();
    table.show.Update();
  }
  EXPECT_TRUE(table.show.shown.openingHand.empty());
}

TEST(TableShowTest, ALostChipFallsBeforeItIsGoneAndSoundsOnce) {
  Time time;
  Match match(Data(), 1);
  int chipSounds = 0;
  // Counts the sound instead of using `Table`, whose set cannot tell one playing from two.
  TableShow show(time, match, Data(), [&](std::string_view name, float) { chipSounds += name == "cards/chip_lost"; });
  // Set by hand, since this match is never opened and the show has only its own picture to work
  // on.
  show.shown.enemy.chips = 2;
  show.Play({{.type = MatchEventType::ChipLost, .who = Who::Enemy}});
  std::vector<float> falls;
  while (!show.TakesInput() && falls.size() < 1000) {
    time.BeginFrame();
    show.Update();
    falls.push_back(show.shown.enemy.chipFall);
    // The number may change only as the fall ends, so 2 chips are shown in every frame before the
    // last.
    if (!show.TakesInput()) EXPECT_EQ(show.shown.enemy.chips, 2);
  }
  ASSERT_GT(falls.size(), 20u);  // a second of frames
  // The last frame is left out because the fall is back at 0 there, which would break the rising
  // order. The size asserted above makes sure there is a last frame to leave out.
  EXPECT_TRUE(std::ranges::is_sorted(falls.begin(), falls.end() - 1));
  EXPECT_GT(falls[falls.size() / 2], 0);
  EXPECT_EQ(show.shown.enemy.chips, 1);
  EXPECT_EQ(show.shown.enemy.chipFall, 0);
  EXPECT_EQ(chipSounds, 1);
}

}  // namespace
}  // namespace dunmere
