/*
 * Chooses a turn for a side's AI by reading both sides and changing neither. The pass check weighs
 * the strength each side has on the table, and the move choice starts from its answer before
 * searching the hand.
 */
#include "cards/Table.h"

#include <algorithm>
#include <cstdint>

#include "cards/CardValues.h"
#include "core/Math.h"
#include "core/Random.h"

namespace dunmere {
namespace {

constexpr int kMaxPassedCards = 4;
constexpr float kCoin = 0.5f;

/// Health plus damage of all that the side has on the table.
std::int64_t Strength(const Side& side) {
  // Widened before adding, so that the sum of two large ints cannot overflow.
  std::int64_t sum = 0;
  for (const auto* line : {&side.defences, &side.units}) {
    for (const TableCard& card : *line) sum += std::int64_t{card.hl} + card.dm;
  }
  return sum;
}

}  // namespace

TableCard OnTable(const Side& side, int card, const CardData& cardData) {
  const CardValues values = BaseValues(side.cards[card], cardData);
  return {.card = card, .hl = values.hl, .dm = values.dm, .baseHealth = values.hl};
}

int MiddleOf(int count) {
  // For 4 cards 1.5 becomes place 2, for 6 cards 2.5 becomes 2, and an odd count such as 5 gives
  // its exact middle, 2.
  const int half = (count - 1) / 2;
  // Halves round to the even neighbour.
  return (count - 1) % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

bool GAME_EnemyCanPass(const Side& self, const Side& opponent, int gameRound) {
  if (self.units.empty()) return false;
  const bool stronger = Strength(self) > Strength(opponent);
  // Once the opponent has passed, being stronger is enough in any round; equal strength is not.
  if (opponent.passed) return stronger;
  if (gameRound > 1) return false;
  return Count(self.units) + Count(self.defences) > kMaxPassedCards && stronger;
}

MatchMove ChooseMove(const Side& self, const Side& opponent, int gameRound, Random& random) {
  // The coin is drawn only when passing is allowed, so other calls leave the generator untouched.
  // A hand of nothing but additional cards falls through to the search below.
  if (!GAME_EnemyCanPass(self, opponent, gameRound)) {
    for (int position = 0; position < Count(self.hand); ++position) {
      if (self.cards[self.hand[position]].tp != CardType::Additional) return {.pass = false, .hand = position};
    }
  } else if (random.Value() <= kCoin) {
    return {};
  }
  MatchMove move;
  for (int position = 0; position < Count(self.hand); ++position) {
    const CardOptions& card = self.cards[self.hand[position]];
    if (card.tp != CardType::Additional) continue;
    const auto& line = card.ab == CardAbility::Repair ? self.defences : self.units;
    const auto target = std::ranges::find_if(line, [&](const TableCard& onto) {
      return onto.abils[1] == CardAbility::None && CardData::CanAddAdditional(card.ab, self.cards[onto.card]);
    });
    // No break here: a later card that fits replaces an earlier one, and `move` stays a pass if
    // none does.
    if (target != line.end()) move = {.pass = false, .hand = position, .target = target->card};
  }
  return move;
}

}  // namespace dunmere
