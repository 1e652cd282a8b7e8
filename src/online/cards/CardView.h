#pragma once

#include "online/cards/PlayingCard.h"
#include "ui/widgets/Box.h"

namespace dunmere {

inline constexpr Vec2 kCardSize{440, 630};

/// A card at full size, with the face of its type.
ui::Box CardView(const PlayingCard& card);

inline ui::Box CardView(const CardOptions& card, const CardData& cardData) {
  return CardView(PlayingCard::LoadCard(card, cardData));
}

}  // namespace dunmere
