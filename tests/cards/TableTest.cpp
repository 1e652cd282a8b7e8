#include "cards/Table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using enum CardType;
using enum CardAbility;

const CardData& Data() { return RealTables().cardData; }

/// A side holding `hand` in hand and `units` and `defences` on the table, in that order in its deck.
Side SideOf(std::vector<CardOptions> hand, int units = 0, int defences = 0) {
  Side side;
  for (CardOptions& card : hand) {
    side.hand.push_back(Count(side.cards));
    side.cards.push_back(std::move(card));
  }
  for (int i = 0; i < units + defences; ++i) {
    side.cards.push_back(i < units ? CardOptions{.tp = Zombie} : CardOptions{.tp = Defend, .df = CardDefend::WoodWall});
    (i < units ? side.units : side.defences).push_back(OnTable(side, Count(side.cards) - 1, Data()));
  }
  return side;
}

TEST(TableTest, ACardGoesIntoTheMiddleOfItsLine) {
  const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {8, 4}, {9, 4}};
  for (const auto& [count, place] : cases) EXPECT_EQ(MiddleOf(count), place) << count;
}

TEST(TableTest, TheAiPassesOnlyWhenAheadAndInTheFirstRoundWithMoreThanFourCardsDown) {
  const Side weak = SideOf({}, 1);
  const Side none = SideOf({}, 0, 3);
  Side passed = weak;
  passed.passed = true;
  const struct {
    const char* name;
    Side self;
    const Side* opponent;
    int round;
    bool canPass;
  } cases[] = {
      {"no units", SideOf({}, 0, 6), &none, 1, false},
      {"ahead with five", SideOf({}, 3, 2), &weak, 1, true},
      {"ahead with four", SideOf({}, 3, 1), &weak, 1, false},
      {"ahead in round two", SideOf({}, 3, 2), &weak, 2, false},
      {"the other passed, ahead", SideOf({}, 2), &passed, 2, true},
      {"the other passed, level", SideOf({}, 1), &passed, 2, false},
  };
  for (const auto& [name, self, opponent, round, canPass] : cases) {
    EXPECT_EQ(GAME_EnemyCanPass(self, *opponent, round), canPass) << name;
  }
}

TEST(TableTest, TheAiPlaysItsFirstCardThenAnAdditionalOneThenPasses) {
  Random random(1);
  const Side opponent = SideOf({}, 1);
  const CardOptions medkit{.tp = Additional, .ab = Medkit};
  const CardOptions brains{.tp = Additional, .ab = Brains};
  const CardOptions repair{.tp = Additional, .ab = Repair};

  // Behind: the first unit or defence in hand order, else an additional card.
  EXPECT_EQ(ChooseMove(SideOf({medkit, {.tp = Defend}, {.tp = Zombie}}), opponent, 2, random),
            (MatchMove{.pass = false, .hand = 1}));
  // The last additional card that fits, onto the first card with a free second slot.
  Side full = SideOf({medkit, repair, brains}, 2, 1);
  full.units[0].abils = {Armor, Armor};
  EXPECT_EQ(ChooseMove(full, opponent, 2, random), (MatchMove{.pass = false, .hand = 2, .target = full.units[1].card}));
  full.units[1].abils = {Armor, Armor};
  EXPECT_EQ(ChooseMove(full, opponent, 2, random),
            (MatchMove{.pass = false, .hand = 1, .target = full.defences[0].card}));
  full.defences[0].abils = {Armor, Armor};
  EXPECT_EQ(ChooseMove(full, opponent, 2, random), MatchMove{});
  EXPECT_EQ(ChooseMove(SideOf({}), opponent, 1, random), MatchMove{});

  // Ahead after the other passed: never a unit, but a coin between passing and an additional card.
  Side passed = opponent;
  passed.passed = true;
  const Side ahead = SideOf({{.tp = Zombie}, medkit}, 2);
  std::set<int> moves;
  for (int i = 0; i < 40; ++i) moves.insert(ChooseMove(ahead, passed, 3, random).hand);
  EXPECT_THAT(moves, testing::ElementsAre(-1, 1));
}

}  // namespace
}  // namespace dunmere
