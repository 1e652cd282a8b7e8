#pragma once

#include "online/cards/TableShow.h"
#include "ui/widgets/Button.h"

namespace dunmere {

inline constexpr Vec2 kSmallCard{126, 176};

/// What a small card shows besides its face.
struct SmallLook {
  const ShownCard* shown = nullptr;  ///< On the table: its health, its abilities, its motions.
  bool isSelected = false;
  /// Times the table's size: the raised hand draws its cards as large as its room allows, every part in proportion.
  float size = 1;
  std::string name = "card";
  /// A silent button: the card game plays its own click where a control calls for one.
  ui::Action onClick;
};

/// Small cards laid in rows of `columns`, at `size` times the table's, `gap` apart.
struct CardGrid {
  int columns = 1;
  float size = 1;
  float gap = 12;

  /// What `count` cards take.
  Vec2 Extent(int count) const;
};

/// A card at the size of the table, or `look.size` times that: its picture, its damage and its health, and its two
/// ability slots.
ui::Box SmallCard(const CardOptions& options, const CardData& cardData, SmallLook look);

}  // namespace dunmere
