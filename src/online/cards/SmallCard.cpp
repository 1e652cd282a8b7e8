/*
 * Draws the card used on the table and in grids. The face and numbers come from `PlayingCard`,
 * while `ShownCard`, when given, replaces the health and adds abilities, scale and the dying back.
 * Layers are added from the bottom up: rim, face, picture with numbers, abilities, selector, and
 * last the back that covers a dying card. What the paintings and the pose need from the look is
 * copied into them, so `look.shown` is read only while the box is built.
 */
#include "online/cards/SmallCard.h"

#include <cmath>

#include "cards/CardRows.h"
#include "core/Math.h"
#include "engine/draw/Shapes.h"
#include "online/cards/CardArt.h"
#include "online/cards/PlayingCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

Box Bubble(std::string name, int value, Color color, float size) {
  // At size 1 the box is 50 wide, the ink circle has radius 27 and the coloured one 24: a ring of
  // 3, reaching 2 past the box.
  return Stack(Painting([color, size](DrawList& list, const Rect& rect) {
                 AddCircle(list, rect.Centre(), rect.Width() / 2 + 2 * size, kInk);
                 AddCircle(list, rect.Centre(), rect.Width() / 2 - size, color);
               }).Fill(),
               Number(std::move(name), value).Size(kSmallText * size).Inked(kLightPaper).Centred())
      .Sized(50 * size, 50 * size);
}

}  // namespace

Vec2 CardGrid::Extent(int count) const {
  if (count <= 0) return {};
  // A row begun counts as a whole one, and the width is that of all columns even when fewer cards
  // fill them. Seven cards in 3 columns at size 1 and gap 12 take 3 rows: 3 * 126 + 2 * 12 = 402
  // wide and 3 * 176 + 2 * 12 = 552 high.
  const Vec2 cells{static_cast<float>(columns), std::ceil(static_cast<float>(count) / static_cast<float>(columns))};
  return kSmallCard * size * cells + Vec2{gap, gap} * (cells - Vec2{1, 1});
}

Box SmallCard(const CardOptions& options, const CardData& cardData, SmallLook look) {
  const PlayingCard card = PlayingCard::LoadCard(options, cardData);
  const Color color = FaceColor(card.type);
  // Only health follows the table's state; the damage stays the card's own.
  const int health = look.shown ? look.shown->health : card.hl;
  // Every length below is one of the table's size; never less, as its numbers are the smallest text drawn.
  const float size = std::max(look.size, 1.f);
  // The picture is square, as wide as the card within its margins.
  const float margin = 10 * size;
  // At size 1 this is 126 - 20 = 106.
  const float picture = kSmallCard.x * size - 2 * margin;
  Nodes numbers;
  if (card.IsFighter()) {
    numbers = Row(Bubble("damage", card.dm, kRust, size), Spacer(), Bubble("health", health, kMoss, size))
                  .Pad(4 * size, 0)
                  .Gap(0);
  } else if (card.type == CardType::Additional) {
    numbers = Image("icons/star", 40 * size).Tint(kAmber);
  }
  Nodes abilities;
  if (look.shown) {
    for (int slot = 0; slot < 2; ++slot) {
      const CardAbility ability = look.shown->abils.at(slot);
      if (ability == CardAbility::None) continue;
      abilities.Add(
          Image(RowOf(cardData.additionalCards, ability).icon, 44 * size).Named("ability").Shift(0, 50 * size * slot));
    }
  }
  Nodes layers =
      Nodes::Of(Painting([size](DrawList& list, const Rect& rect) {
                  AddRoundedRim(list, rect, kSmallCorner * size, 10 * size, kInk.Faded(0.35f), kInk.Faded(0));
                }).Fill(),
                CardFace(card.type, true).Fill(),
                Column(CardPicture(card, picture, picture).On(Surface::Well, Lerp(color, kWhite, 0.5f)).Pad(0),
                       std::move(numbers))
                    .Pad(margin, margin, margin, 8 * size)
                    .Gap(4 * size)
                    .Fill(),
                Column(std::move(abilities)).At(kTopRight).Shift(14 * size, -10 * size));
  if (look.isSelected) layers.Add(Painting(DrawSelector).Fill());
  if (const ShownCard* shown = look.shown; shown && shown->isDying) {
    // The dead card's back forms over it as it dissolves.
    const float formed = 1 - std::clamp(shown->dissolve, 0.f, 1.f);
    layers.Add(SmallBack(formed).Fill());
  }
  const float scale = look.shown ? look.shown->scale : 1;
  Box view = Stack(layers).Sized(kSmallCard.x * size, kSmallCard.y * size);
  // This scale is posed on the finished view; `size` has already gone into each length above.
  if (scale != 1) view.Animate([scale](float) { return Pose{.scale = scale}; });
  if (!look.onClick) return view;
  return Stack(Button(look.name, std::move(view), std::move(look.onClick)).Plain().Silent());
}

}  // namespace dunmere
