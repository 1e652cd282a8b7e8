/*
 * Drives Match through its commands and checks both its state and the events each command returns.
 * A match goes from OpenGame to the opening hand, through GAME_StartGame into turns, and ends in
 * the Over phase; a win in a raid waits in the Trophy phase first, until a trophy is chosen or the
 * table is closed. A refused command returns no events, which is how the tests recognise a
 * refusal. The match's seed, the players' choices and the decoration come from separate
 * generators, so a test can find a seed with a wanted outcome and then replay it.
 */
#include "cards/Match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/CardMatches.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using ::testing::ElementsAre;
using enum MatchEventType;

const CardData& Data() { return RealTables().cardData; }

std::vector<CardOptions> StarterDeck(std::uint64_t seed = 1) {
  Random random(seed);
  return CardData::DefaultCardsPack(random);
}

std::vector<std::string_view> Texts(const Match::Events& events) {
  std::vector<std::string_view> texts;
  for (const MatchEvent& event : events) {
    if (event.type == Message) texts.push_back(event.text);
  }
  return texts;
}

int CountOf(const Match::Events& events, MatchEventType type) {
  return static_cast<int>(std::ranges::count(events, type, &MatchEvent::type));
}

/// A match and the choices of its two seats, all from one seed.
struct Seeded {
  // One seed starts three independent sequences, so drawing from `choices` or `decoration` does
  // not shift the match's own draws.
  explicit Seeded(std::uint64_t seed) : match(Data(), seed), choices(seed), decoration(seed) {}

  Match match;
  Random choices;
  Random decoration;
};

/// The first seed from `seed` on whose match, played out in a raid, ends as `outcome`.
std::uint64_t SeedFor(MatchOutcome outcome, std::uint64_t seed = 1) {
  // The loop ends only when a seed produces `outcome`, so ask for one that does occur. To replay
  // the result, a caller needs a fresh Seeded and a StarterDeck made from the returned seed.
  for (;; ++seed) {
    Seeded table(seed);
    table.match.OpenGame(StarterDeck(seed), {.inRaid = true}, table.decoration);
    PlayOut(table.match, table.choices, table.decoration);
    if (table.match.outcome() == outcome) return seed;
  }
}

TEST(MatchTest, TheDealGivesTenCardsAndTwelveToDrawAndAtMostTwoExchanges) {
  Match match(Data(), 7);
  Random decoration(1);
  const Match::Events dealt = match.OpenGame(StarterDeck(), {}, decoration);
  EXPECT_EQ(match.phase(), MatchPhase::OpeningHand);
  EXPECT_EQ(CountOf(dealt, Deal), Match::kHandSize);
  for (const Who who : {Who::Player, Who::Enemy}) {
    // Hand and pile hold indices into the side's cards. Collecting both in one set gives 22 only
    // if the 10 in hand and the 12 in the pile are all different, so no card is dealt twice.
    std::set<int> cards(match.side(who).hand.begin(), match.side(who).hand.end());
    cards.insert(match.side(who).pile.begin(), match.side(who).pile.end());
    EXPECT_EQ(match.side(who).hand.size(), 10u);
    EXPECT_EQ(cards.size(), 22u) << NameOf(who);
  }

  EXPECT_TRUE(match.GAME_ChangeStartCard(-1, decoration).empty());  // not in the hand
  for (int exchange = 0; exchange < 2; ++exchange) {
    // The drawn card goes to the back of the hand and the given one to the back of the pile, so
    // position 3 holds another card on the second pass. The event's `value` is the position given
    // up, and `other` is the card drawn.
    const int given = match.player().hand[3];
    const Match::Events events = match.GAME_ChangeStartCard(given, decoration);
    ASSERT_THAT(events, ElementsAre(testing::Field(&MatchEvent::type, Exchange)));
    EXPECT_NE(events[0].other, given);
    EXPECT_EQ(events[0].value, 3);
    EXPECT_EQ(match.player().hand.back(), events[0].other);
    EXPECT_EQ(match.player().pile.back(), given);
  }
  EXPECT_EQ(match.changesLeft(), 0);
  // This card is in the hand, so the refusal comes from having no exchanges left.
  EXPECT_TRUE(match.GAME_ChangeStartCard(match.player().hand[0], decoration).empty());
}

TEST(MatchTest, AWonMatchInARaidEndsWithOneTrophyTakenOnce) {
  const std::uint64_t seed = SeedFor(MatchOutcome::Won);
  Seeded table(seed);
  Match& match = table.match;
  // Deck, options and generators repeat those in SeedFor, so the match is won again. Starting and
  // playing the turns separately, instead of calling PlayOut, leaves the match waiting at the
  // trophy choice.
  match.OpenGame(StarterDeck(seed), {.inRaid = true}, table.decoration);
  Match::Events shown = match.GAME_StartGame(table.decoration);
  const Match::Events played = PlayTurns(match, table.choices, table.decoration);
  shown.insert(shown.end(), played.begin(), played.end());
  ASSERT_EQ(match.phase(), MatchPhase::Trophy);
  EXPECT_EQ(Texts(shown).back(), "cardgmwin");
  EXPECT_EQ(match.enemy().chips, 0);
  EXPECT_EQ(CountOf(shown, MatchOver), 0);  // not before the trophy is taken

  // Three different cards of the enemy's deck.
  const std::vector<int> trophies = match.trophies();
  EXPECT_EQ(std::set<int>(trophies.begin(), trophies.end()).size(), 3u);
  EXPECT_FALSE(match.TakenTrophy());
  // The choice is a position from 0 to 2. A position out of range is refused without ending the
  // phase, so the valid choice below still works.
  EXPECT_TRUE(match.GAME_CloseTrophies(3).empty());

  const Match::Events taken = match.GAME_CloseTrophies(2);
  ASSERT_THAT(
      taken, ElementsAre(testing::Field(&MatchEvent::type, TrophyTaken), testing::Field(&MatchEvent::type, MatchOver)));
  EXPECT_EQ(taken[1].value, ToIndex(MatchOutcome::Won));
  ASSERT_TRUE(match.TakenTrophy());
  // `trophies` holds indices into the enemy's cards, so position 2 is looked up twice: first for
  // the index, then for the card.
  EXPECT_EQ(*match.TakenTrophy(), match.enemy().cards[trophies[2]]);  // its id too
  // Once a trophy is taken, neither a second choice nor closing the table has any effect, and the
  // card taken stays the same.
  EXPECT_TRUE(match.GAME_CloseTrophies(1).empty());
  EXPECT_TRUE(match.CloseGame().empty());
  EXPECT_EQ(*match.TakenTrophy(), match.enemy().cards[trophies[2]]);
}

TEST(MatchTest, AtTheBaseAWinPaysNothing) {
  const std::uint64_t seed = SeedFor(MatchOutcome::Won);
  Seeded table(seed);
  Match& match = table.match;
  // The seed was found under raid options, so the test relies on the options not changing how the
  // match plays out.
  match.OpenGame(StarterDeck(seed), {.isTraining = true}, table.decoration);
  const Match::Events shown = PlayOut(match, table.choices, table.decoration);
  EXPECT_EQ(match.phase(), MatchPhase::Over);
  EXPECT_EQ(CountOf(shown, Trophy), 0);
  EXPECT_EQ(CountOf(shown, MatchOver), 1);
  EXPECT_FALSE(match.TakenTrophy());
}

TEST(MatchTest, ADeckThatIsNotValidDealsNothing) {
  std::vector<CardOptions> deck = StarterDeck();
  // One card short, 21 instead of 22, is enough for the deck to be refused.
  deck.erase(deck.begin());
  Match match(Data(), 1);
  Random decoration(1);
  EXPECT_TRUE(match.OpenGame(deck, {}, decoration).empty());
  EXPECT_EQ(match.phase(), MatchPhase::DeckRefused);
  EXPECT_TRUE(match.GAME_StartGame(decoration).empty());
  EXPECT_TRUE(match.player().hand.empty());

  // A half card beside a valid deck is never dealt.
  deck = StarterDeck();
  // The half card makes 23 cards. It is dropped before the deck is judged and dealt, which leaves
  // 22. The same Match is used again, so a refused deck does not block a later opening.
  deck.insert(deck.begin() + 3, {.id = "half", .tp = CardType::HalfGun, .gn = CardGun::AK47});
  match.OpenGame(deck, {}, decoration);
  EXPECT_EQ(match.phase(), MatchPhase::OpeningHand);
  EXPECT_EQ(match.player().cards.size(), 22u);
  EXPECT_EQ(std::ranges::count(match.player().cards, CardType::HalfGun, &CardOptions::tp), 0);
}

TEST(MatchTest, CommandsOutOfTurnAreRefused) {
  Match match(Data(), 11);
  Random decoration(1);
  // Nothing has been opened yet, so there is neither a match to start nor one to leave.
  EXPECT_TRUE(match.GAME_StartGame(decoration).empty());
  EXPECT_TRUE(match.CloseGame().empty());
  match.OpenGame(StarterDeck(), {}, decoration);
  // During the opening hand, playing, passing and taking a trophy are all refused; starting the
  // game is what moves the match on.
  EXPECT_TRUE(match.GAME_PlayerTurn(0, -1, decoration).empty());
  EXPECT_TRUE(match.GAME_PlayerPass(decoration).empty());
  EXPECT_TRUE(match.GAME_CloseTrophies(1).empty());
  EXPECT_FALSE(match.GAME_StartGame(decoration).empty());
  EXPECT_TRUE(match.GAME_StartGame(decoration).empty());  // a double tap
  ASSERT_EQ(match.phase(), MatchPhase::PlayerTurn);
  EXPECT_TRUE(match.GAME_ChangeStartCard(match.player().hand[0], decoration).empty());

  // An additional card needs one of its own targets: a repair goes onto a defence, never a unit.
  const std::vector<int>& hand = match.player().hand;
  // `hand` is a reference to the live hand and holds indices into `cards`. Positions found in it
  // go stale as soon as a card is played.
  const auto card = [&](int position) { return match.player().cards[hand[position]]; };
  const auto find = [&](auto test) {
    for (int position = 0; position < Count(hand); ++position) {
      if (test(card(position))) return position;
    }
    return -1;
  };
  const int repair = find([](const CardOptions& c) { return c.ab == CardAbility::Repair; });
  const int unit = find([](const CardOptions& c) { return c.tp == CardType::Survivor || c.tp == CardType::Zombie; });
  if (repair >= 0 && unit >= 0) {
    // The player has put nothing on the table yet, so a repair card has no target and cannot be
    // played.
    EXPECT_FALSE(match.CanPlay(repair));
    EXPECT_TRUE(match.Targets(repair).empty());
    // Taken before the turn, because playing the unit removes it from the hand. The target
    // argument below is this card index, not a hand position.
    const int played = hand[unit];
    ASSERT_FALSE(match.GAME_PlayerTurn(unit, -1, decoration).empty());
    if (match.phase() == MatchPhase::PlayerTurn) {
      // Searched again because playing the unit may have shifted the repair card to another
      // position.
      const int again = find([](const CardOptions& c) { return c.ab == CardAbility::Repair; });
      EXPECT_TRUE(match.GAME_PlayerTurn(again, played, decoration).empty());
    }
  }
  // Count(hand) is one past the last valid position.
  EXPECT_TRUE(match.GAME_PlayerTurn(Count(hand), -1, decoration).empty());
}

TEST(MatchTest, ANewMatchOpensClean) {
  const std::uint64_t seed = SeedFor(MatchOutcome::Won);
  Seeded table(seed);
  Match& match = table.match;
  match.OpenGame(StarterDeck(seed), {.inRaid = true}, table.decoration);
  // Playing a raid to its end leaves an outcome, trophies and a taken card behind, so the checks
  // below have something that OpenGame must clear.
  PlayOut(match, table.choices, table.decoration);
  ASSERT_TRUE(match.TakenTrophy());

  match.OpenGame(StarterDeck(seed), {}, table.decoration);
  EXPECT_EQ(match.phase(), MatchPhase::OpeningHand);
  EXPECT_EQ(match.outcome(), MatchOutcome::Undecided);
  EXPECT_EQ(match.gameRound(), 1);
  EXPECT_EQ(match.changesLeft(), 2);
  EXPECT_TRUE(match.trophies().empty());
  EXPECT_FALSE(match.TakenTrophy());
  EXPECT_FALSE(match.options().inRaid);
  for (const Who who : {Who::Player, Who::Enemy}) {
    const Side& side = match.side(who);
    EXPECT_EQ(side.chips, 2);
    EXPECT_FALSE(side.passed);
    EXPECT_TRUE(side.units.empty() && side.defences.empty() && side.turns.empty());
    EXPECT_EQ(side.cemetery, 0);
  }
}

TEST(MatchTest, LeavingTheTableLosesAMatchBeingPlayedOnce) {
  Match match(Data(), 3);
  Random decoration(1);
  match.OpenGame(StarterDeck(), {.inRaid = true}, decoration);
  match.GAME_StartGame(decoration);
  // Leaving during play counts as a loss and reports it in a single MatchOver event; a second
  // close finds the match already over.
  const Match::Events left = match.CloseGame();
  ASSERT_THAT(left, ElementsAre(testing::Field(&MatchEvent::type, MatchOver)));
  EXPECT_EQ(left[0].value, ToIndex(MatchOutcome::Lost));
  EXPECT_TRUE(match.CloseGame().empty());
  EXPECT_TRUE(match.GAME_PlayerPass(decoration).empty());

  // Once the deciding battle is scored, leaving keeps its outcome, and a won match gives no trophy.
  const std::uint64_t seed = SeedFor(MatchOutcome::Won);
  Seeded table(seed);
  Match& won = table.match;
  won.OpenGame(StarterDeck(seed), {.inRaid = true}, table.decoration);
  won.GAME_StartGame(table.decoration);
  PlayTurns(won, table.choices, table.decoration);
  ASSERT_EQ(won.phase(), MatchPhase::Trophy);
  // The win had already been decided, so it is what gets reported. The single event also shows
  // that no trophy was handed over on the way out.
  const Match::Events closed = won.CloseGame();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].value, ToIndex(MatchOutcome::Won));
  EXPECT_FALSE(won.TakenTrophy());
  EXPECT_TRUE(won.GAME_CloseTrophies(1).empty());
}

/// What a whole match showed, checked against the rules that hold for every match.
void CheckMatch(const Match& match, const Match::Events& shown) {
  ASSERT_EQ(match.phase(), MatchPhase::Over);
  EXPECT_EQ(CountOf(shown, MatchOver), 1);
  EXPECT_LE(match.gameRound(), 3);
  // Keyed by side and card, because both sides number their own cards from 0. Looking up a card
  // not seen before yields false, so it counts as not buried.
  std::map<std::pair<Who, int>, bool> buried;
  int round = 1;
  std::map<Who, int> draws;
  // Every battle opens with the side that won round 1's coin, when it has played a unit.
  const Who first = match.playerFirstTurn() ? Who::Player : Who::Enemy;
  bool firstPlayedAUnit = false;
  bool inBattle = false;
  std::vector<Who> losers;  // of the last round's chips
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const MatchEvent& event = shown[i];
    const std::pair key{event.who, event.card};
    // Only the first Attack of a round is checked, until ClearTable resets `inBattle`. If the side
    // with the first turn has played no unit, the other may attack first, and the check is
    // skipped.
    if (event.type == Attack && !inBattle) {
      inBattle = true;
      if (firstPlayedAUnit) EXPECT_EQ(event.who, first) << "the first attack at " << i;
    }
    switch (event.type) {
      case Hit:
      case Heal:
      case Attack:
        // A card that has left its line is neither hit, healed nor attacking.
        EXPECT_FALSE(buried[key]) << NameOf(event.type) << " on a buried card at " << i;
        break;
      case Bury: buried[key] = true; break;
      case Score:
        EXPECT_GE(event.value, 0);
        EXPECT_GE(event.health, 0);
        break;
      case Play:
        if (const CardType type = match.side(event.who).cards[event.card].tp;
            event.who == first && (type == CardType::Survivor || type == CardType::Zombie)) {
          firstPlayedAUnit = true;
        }
        // A Shuler survivor draws a card at once, so the very next event must be that Draw. The
        // count is lowered here in advance to cancel it, leaving only the draws made between
        // rounds. One such card in a match of two rounds gives -1 + 1 + 3 = 3.
        if (const CardOptions& card = match.side(event.who).cards[event.card];
            card.tp == CardType::Survivor && card.sp == CardSpec::Shuler) {
          ASSERT_LT(i + 1, shown.size());
          EXPECT_EQ(shown[i + 1].type, Draw);
          EXPECT_EQ(shown[i + 1].who, event.who);
          --draws[event.who];
        }
        break;
      case Draw: ++draws[event.who]; break;
      case ChipLost: losers.push_back(event.who); break;
      case Message:
        // After a decided round its loser starts the next; after a drawn one, a coin does.
        if (event.text == "cardgmrnd" && event.value > 1 && losers.size() == 1) {
          ASSERT_LT(i + 1, shown.size());
          EXPECT_EQ(shown[i + 1].text, losers[0] == Who::Player ? "cardgmplturnfrst" : "cardgmenturnfrst");
        }
        if (event.text == "cardgmrnd") losers.clear();
        break;
      case ClearTable:
        // Only a ClearTable with value 0 starts a new round here. Burials count within one round,
        // so the marks are dropped along with the battle flags.
        if (event.value == 0) {
          buried.clear();
          ++round;
          firstPlayedAUnit = inBattle = false;
        }
        break;
      default: break;
    }
  }
  // Three for each side in every round after the first.
  for (const Who who : {Who::Player, Who::Enemy}) EXPECT_EQ(draws[who], 3 * (round - 1)) << NameOf(who);
}

TEST(MatchTest, SeededMatchesOfTwoAisAllEndAndKeepTheRules) {
  std::map<MatchOutcome, int> outcomes;
  bool sawDrawnMatch = false;
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    Match match(Data(), seed);
    // The multipliers give the three generators different seeds from seed 2 on without losing
    // repeatability.
    Random choices(seed * 31);
    Random decoration(seed * 17);
    Random decks(seed);
    const std::vector<CardOptions> deck = MixedDeck(decks);
    // The remainders cover each combination of the two options: seed 1 sets neither, 2 only
    // training, 3 only the raid and 6 both.
    match.OpenGame(deck, {.isTraining = seed % 2 == 0, .inRaid = seed % 3 == 0}, decoration);
    const Match::Events shown = PlayOut(match, choices, decoration);
    CheckMatch(match, shown);
    ++outcomes[match.outcome()];
    if (match.outcome() == MatchOutcome::Drawn) {
      const std::vector<std::string_view> texts = Texts(shown);
      EXPECT_THAT(std::vector(texts.end() - 2, texts.end()), ElementsAre("cardgmdrawrnd", "cardgmdraw"));
      EXPECT_EQ(CountOf(shown, Trophy), 0);
      sawDrawnMatch = true;
    }
    // An ASSERT inside CheckMatch leaves that function but not this loop. Stopping here names the
    // first failing seed and avoids a flood of repeated failures.
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
  }
  // Without these checks the sweep could pass while never reaching a win, a loss or a draw.
  EXPECT_GT(outcomes[MatchOutcome::Won], 0);
  EXPECT_GT(outcomes[MatchOutcome::Lost], 0);
  EXPECT_TRUE(sawDrawnMatch);
}

TEST(MatchTest, TheSameSeedPlaysTheSameMatchWhateverTheDecoration) {
  // Deck, match and choices keep fixed seeds, so the decoration seed is the one thing that differs
  // between two calls.
  const auto play = [](std::uint64_t decorationSeed) {
    Match match(Data(), 42);
    Random choices(5);
    Random decoration(decorationSeed);
    match.OpenGame(StarterDeck(), {}, decoration);
    Match::Events shown = PlayOut(match, choices, decoration);
    // Rebuilding each event from its game fields resets the rest, such as the text, to defaults,
    // because those may depend on the decoration.
    for (MatchEvent& event : shown)
      event = {.type = event.type,
               .who = event.who,
               .card = event.card,
               .other = event.other,
               .value = event.value,
               .health = event.health};
    return shown;
  };
  const Match::Events first = play(1);
  const Match::Events second = play(2);
  // The sizes must match before the loop uses one index for both lists.
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].type, second[i].type) << i;
    EXPECT_EQ(first[i].card, second[i].card) << i;
    EXPECT_EQ(first[i].health, second[i].health) << i;
  }
}

}  // namespace
}  // namespace dunmere
