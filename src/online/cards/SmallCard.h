#pragma once

#include "online/cards/TableShow.h"
#include "ui/widgets/Button.h"

namespace dunmere {

inline constexpr Vec2 kSmallCard{126, 176};

/// What a small card shows besides its face.
struct SmallLook {
  const ShownCard* shown = nullptr;  ///< On the table: its health, its abilities, its motions.
  bool isSelected = false;
  std::string name = "card";
  /// A silent button: the card game plays its own click where a control calls for one.
  ui::Action onClick;
};

/// A card at the size of the table and the hand: its picture, its damage and its health, and its two ability slots.
ui::Box SmallCard(const CardOptions& options, const CardData& cardData, SmallLook look);

}  // namespace dunmere
