#pragma once

#include <string>

#include "data/records/CardOptions.h"

namespace dunmere {

struct CardData;

/// What a card shows and fights with, in the current language. What its type does not use stays empty.
struct PlayingCard {
  /// A stored value that has no row in the tables reads as row 0.
  static PlayingCard LoadCard(const CardOptions& card, const CardData& cardData);

  bool IsFighter() const { return type == CardType::Survivor || type == CardType::Zombie || type == CardType::Defend; }

  CardType type = CardType::Survivor;
  std::string title;
  std::string icon;
  std::string gunpic;
  std::string spec;
  std::string level;
  std::string desc;
  int dm = 0;  ///< Damage.
  int hl = 0;  ///< Health.
};

}  // namespace dunmere
