#pragma once

#include <array>
#include <vector>

#include "data/cards/CardData.h"

namespace dunmere {

class Random;

/// A fighting card on the table.
struct TableCard {
  int card = -1;  ///< Its place in the side's deck.
  int hl = 0;
  int dm = 0;
  int baseHealth = 0;  ///< Healing goes back to it.
  std::array<CardAbility, 2> abils{CardAbility::None, CardAbility::None};
  bool isDead = false;  ///< Dissolving; it leaves its line once the attack that killed it is over.
};

/// One player at the table. Hands, piles, lines and turns name cards by their places in `cards`.
struct Side {
  std::vector<CardOptions> cards;  ///< The deck for this match: a copy, or the enemy's own.
  std::vector<int> hand;
  std::vector<int> pile;
  std::vector<TableCard> defences;  ///< The first line.
  std::vector<TableCard> units;     ///< The second line: survivors and zombies.
  std::vector<int> turns;           ///< The units played this round, in order: the order of their attacks.
  bool passed = false;
  int chips = 2;
  int score = 0;
  int cemetery = 0;  ///< Backs in the cemetery.
};

/// A card as it is put on the table, with the numbers it was dealt.
TableCard OnTable(const Side& side, int card, const CardData& cardData);
/// Where a card put on a line of `count` cards, itself included, goes: the middle, the later one of two.
int MiddleOf(int count);

/// What to play, as a side's AI chooses it.
struct MatchMove {
  bool pass = true;
  int hand = -1;    ///< Place in the hand.
  int target = -1;  ///< For an additional card: the own table card, by its place in the deck.

  bool operator==(const MatchMove&) const = default;
};

/// Whether the AI of `self` may pass: only with units on the table and more health and damage there than the
/// opponent, and in the first round, while the opponent still plays, only with more than four cards down.
bool GAME_EnemyCanPass(const Side& self, const Side& opponent, int gameRound);
/// While it may not pass, the AI plays its first unit or defence; else, or on a lost coin, the last additional card
/// that fits goes onto the first card with a free second slot. With nothing to play, it passes.
MatchMove ChooseMove(const Side& self, const Side& opponent, int gameRound, Random& random);

}  // namespace dunmere
