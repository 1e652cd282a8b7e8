#pragma once

#include "online/cards/CardEffects.h"
#include "online/cards/CardSlot.h"
#include "online/cards/PlayingCard.h"
#include "ui/widgets/Box.h"

namespace dunmere {

inline constexpr Vec2 kCardSize{440, 630};

/// What a view shows besides its card: its place, marks and click, and its overlays.
struct CardLook {
  CardSlot slot;
  const CardEffects* effects = nullptr;
};

/// A card at full size, with the face of its type.
ui::Box CardView(const PlayingCard& card, const CardLook& look = {});

inline ui::Box CardView(const CardOptions& card, const CardData& cardData, const CardLook& look = {}) {
  return CardView(PlayingCard::LoadCard(card, cardData), look);
}

}  // namespace dunmere
