#pragma once

#include "data/cards/CardData.h"

namespace dunmere {

/// What a card fights with when it is dealt. Cards that do not fight have neither; a half gun shows its gun's damage.
struct CardValues {
  int dm = 0;  ///< Damage.
  int hl = 0;  ///< Health.

  bool operator==(const CardValues&) const = default;
};

/// Read from the card's type and the card tables. A stored value without a row reads as row 0, and a zombie's level
/// is held to the records' bounds, so that no sum can overflow.
CardValues BaseValues(const CardOptions& card, const CardData& cardData);

/// The level that a zombie card shows, one above the stored one.
int ShownLevel(const CardOptions& card);

}  // namespace dunmere
