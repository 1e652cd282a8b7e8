#pragma once

#include "online/cards/CardClicks.h"
#include "online/cards/CardEffects.h"
#include "online/cards/PlayingCard.h"
#include "ui/widgets/Box.h"

namespace dunmere {

inline constexpr Vec2 kCardSize{440, 630};

/// What a view shows besides its card: its place and marks, whom it tells of a click, and its overlays.
struct CardLook {
  CardSlot slot;
  /// A view with a handler is a button.
  CardGameClicks* cardgame = nullptr;
  const CardEffects* effects = nullptr;
};

/// A card at full size, with the face of its type.
ui::Box CardView(const PlayingCard& card, const CardLook& look = {});

inline ui::Box CardView(const CardOptions& card, const CardData& cardData, const CardLook& look = {}) {
  return CardView(PlayingCard::LoadCard(card, cardData), look);
}

}  // namespace dunmere
