#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Balance.h"
#include "CarOutings.h"
#include "CardBalance.h"
#include "CardPlayer.h"
#include "ClassicHands.h"
#include "core/Math.h"
#include "online/economy/quest/QuestRules.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// Whole runs through the real game, a few seeds each: enough to catch a table change that bends the curve, which
// `dunmere-balance` measures over more seeds.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4};

TEST(Curve, EveryNewBaseWinsItsFirstDay) {
  for (const std::uint64_t seed : kSeeds) {
    TempFolder folder;
    const RunResult run = PlayRun(Strategy::FirstDay, seed, folder.Path(), 1);
    EXPECT_FALSE(run.fell) << "seed " << seed;
    EXPECT_EQ(run.daysSurvived, 1) << "seed " << seed;
  }
}

TEST(Curve, ABaseLeftAloneFallsBetweenTheFourthAndFifteenthDay) {
  for (const std::uint64_t seed : kSeeds) {
    TempFolder folder;
    const RunResult run = PlayRun(Strategy::Passive, seed, folder.Path(), 20);
    EXPECT_TRUE(run.fell) << "seed " << seed;
    EXPECT_GE(run.daysSurvived + 1, 4) << "seed " << seed;
    EXPECT_LE(run.daysSurvived + 1, 15) << "seed " << seed;
  }
}

// The scripted player who raids, re-arms, trades and builds should usually raid and still stand after its first
// week, and last longer than a base left alone. On the game's own prices and loot it runs short of bullets, food
// and water soon after: dunmere-balance shows how far each seed gets.
TEST(Curve, AnActivePlayerUsuallyOutlastsItsFirstWeekAndABaseLeftAlone) {
  constexpr int kLastDay = 20;
  constexpr int kWeek = 7;
  int activeDays = 0;
  int passiveDays = 0;
  int raiding = 0;
  int standing = 0;
  for (const std::uint64_t seed : kSeeds) {
    TempFolder activeFolder;
    const RunResult active = PlayRun(Strategy::Active, seed, activeFolder.Path(), kLastDay);
    TempFolder passiveFolder;
    const RunResult passive = PlayRun(Strategy::Passive, seed, passiveFolder.Path(), kLastDay);
    activeDays += active.daysSurvived;
    passiveDays += passive.daysSurvived;
    if (active.raids > 0) ++raiding;
    if (active.daysSurvived >= kWeek) ++standing;
  }
  EXPECT_GT(activeDays, passiveDays);
  EXPECT_GE(raiding, Count(kSeeds) - 1);
  EXPECT_GE(standing, Count(kSeeds) - 1);
}

// With a car from its fifth night, the active player also goes to the city, battles and rides when it can: each
// of them is taken on some seed, and the careful driver wins every ride.
TEST(Curve, ACarTakesTheActivePlayerToTheCityTheBattlesAndTheRoads) {
  constexpr int kLastDay = 15;
  std::map<std::string, OutingTally> outings;
  for (const std::uint64_t seed : kSeeds) {
    TempFolder folder;
    const RunResult run =
        PlayRun(Plan{.outings = CarOutings(), .carFromDay = 5, .carFuel = 60}, seed, folder.Path(), kLastDay);
    for (const auto& [name, tally] : run.outings) {
      outings[name].went += tally.went;
      outings[name].won += tally.won;
    }
  }
  for (const char* name : {"city", "battle", "ride"}) EXPECT_GT(outings[name].went, 0) << name;
  EXPECT_EQ(outings["ride"].won, outings["ride"].went);
}

// The classic home left to itself runs out of bullets within its first fortnight; raiding with the player at the
// head of the team brings home more days on the whole, and the zombies at home end either run.
TEST(Curve, AClassicHomeThatRaidsOutlastsOneThatStaysIn) {
  constexpr int kLastDay = 30;
  int passiveDays = 0;
  int activeDays = 0;
  for (const std::uint64_t seed : kSeeds) {
    TempFolder passiveFolder;
    const ClassicResult passive = PlayClassic(ClassicStrategy::Passive, seed, passiveFolder.Path(), kLastDay);
    EXPECT_TRUE(passive.fell) << "seed " << seed;
    EXPECT_GE(passive.daysSurvived, 4) << "seed " << seed;
    EXPECT_LE(passive.daysSurvived, 14) << "seed " << seed;
    EXPECT_EQ(passive.raids, 0);
    TempFolder activeFolder;
    const ClassicResult active = PlayClassic(ClassicStrategy::Active, seed, activeFolder.Path(), kLastDay);
    EXPECT_GT(active.raids, 0) << "seed " << seed;
    passiveDays += passive.daysSurvived;
    activeDays += active.daysSurvived;
  }
  EXPECT_GT(activeDays, passiveDays);
}

TEST(Curve, APreparedSquadUsuallyTakesTheLab) {
  constexpr int kStorms = 6;
  int won = 0;
  for (std::uint64_t seed = 1; seed <= kStorms; ++seed) {
    TempFolder folder;
    won += StormLab(seed, folder.Path(), QuestRules::kLabGuards).won ? 1 : 0;
  }
  EXPECT_GE(won, kStorms / 2);
}

// Against the rules' own AI, a plain player who puts down what it holds in hand order and passes once ahead of a
// rival who has passed wins about half its matches, whether the AI plays the starter deck (training) or one made on
// the player's starter deck (a card house). Many seeds, without a screen; `dunmere-balance` plays a few at the table.
TEST(Curve, APlainCardPlayerWinsAboutHalfItsMatchesOnTheStarterDeck) {
  constexpr int kMatches = 1000;
  for (const bool isTraining : {true, false}) {
    int won = 0;
    for (int seed = 1; seed <= kMatches; ++seed) {
      Random random(seed);
      Random decoration(seed);
      Match match(RealTables().cardData, seed);
      match.OpenGame(CardData::DefaultCardsPack(random), {.isTraining = isTraining}, decoration);
      match.GAME_StartGame(decoration);
      while (match.phase() == MatchPhase::PlayerTurn) {
        const MatchMove move = PlainMove(match);
        const bool isPlayed =
            !(move.pass ? match.GAME_PlayerPass(decoration) : match.GAME_PlayerTurn(move.hand, move.target, decoration))
                 .empty();
        ASSERT_TRUE(isPlayed) << "seed " << seed;
      }
      won += match.outcome() == MatchOutcome::Won ? 1 : 0;
    }
    EXPECT_GE(won, kMatches * 2 / 5) << (isTraining ? "training" : "a card house");
    EXPECT_LE(won, kMatches * 3 / 5) << (isTraining ? "training" : "a card house");
  }
}

TEST(Curve, EachCardTableIsPlayedToItsEnd) {
  for (const CardTableKind kind : {CardTableKind::Training, CardTableKind::House, CardTableKind::Cup}) {
    TempFolder folder;
    const CardsResult cards = PlayCardTable(kind, 1, folder.Path());
    EXPECT_EQ(Count(cards.outcomes), cards.played);
    if (kind != CardTableKind::Cup) {
      EXPECT_EQ(cards.played, 1);
      continue;
    }
    // The cup goes on while it is won, three matches at most.
    const std::set<std::string> cups{"L", "D", "WL", "WD", "WWL", "WWD", "WWW"};
    EXPECT_TRUE(cups.contains(cards.outcomes)) << cards.outcomes;
    EXPECT_EQ(cards.won, std::ranges::count(cards.outcomes, 'W'));
  }
}

}  // namespace
}  // namespace dunmere
