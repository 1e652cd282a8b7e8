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

/// The face of a card of that type, the size of the full view or of the table's; it fills its box.
ui::Box CardFace(CardType type, bool isSmall);
/// A small card's back, `opacity` of it formed; it fills its box.
ui::Box SmallBack(float opacity = 1);
/// The amber glow around a chosen small card.
void DrawSelector(DrawList& list, const Rect& rect);

/// What a card's face shows: a survivor or a zombie as its figure looks at the base, from the chest up, else the
/// card's icon. Named "icon". A figure covers the box it is laid in, `width` × `height` being only what it asks for.
ui::Box CardPicture(const PlayingCard& card, float width, float height);

}  // namespace dunmere
