#pragma once

#include "data/records/CardOptions.h"
#include "engine/draw/DrawList.h"
#include "ui/widgets/Box.h"

namespace dunmere {

struct PlayingCard;

inline constexpr float kSmallCorner = 14;
inline constexpr Color kCardBack = Color::Hex(0x5a2a22);

/// The colour of a face, by the card's type: a survivor's blue, a zombie's green, and so on.
Color FaceColor(CardType type);

/// A small card's frame: an ink edge, a paper border and its face's colour.
void DrawSmallFrame(DrawList& list, const Rect& rect, Color color);
/// The amber glow around a chosen small card.
void DrawSelector(DrawList& list, const Rect& rect);
/// A card's back over `rect`, `opacity` of it formed.
void DrawCardBack(DrawList& list, const Rect& card, float opacity = 1);

/// What a card's face shows: a survivor or a zombie as its figure looks at the base, from the chest up, else the
/// card's icon. Named "icon".
ui::Box CardPicture(const PlayingCard& card, float width, float height);

}  // namespace dunmere
