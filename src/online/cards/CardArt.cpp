#include "online/cards/CardArt.h"

#include <algorithm>
#include <array>

#include "engine/draw/Shapes.h"
#include "online/cards/CardPortrait.h"
#include "online/cards/PlayingCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// In the order of CardType.
constexpr std::array<Color, kEnumCount<CardType>> kFaceColors = {Color::Hex(0x456a84), Color::Hex(0x5d7d33),
                                                                 Color::Hex(0x8a5a30), Color::Hex(0xb5452f),
                                                                 Color::Hex(0x74559f), Color::Hex(0x4d565f)};

constexpr std::string_view kHead = "/head";

}  // namespace

Color FaceColor(CardType type) { return kFaceColors.at(std::clamp(ToIndex(type), 0, kEnumCount<CardType> - 1)); }

void DrawSmallFrame(DrawList& list, const Rect& rect, Color color) {
  AddRoundedRim(list, rect, kSmallCorner, 10, kInk.Faded(0.35f), kInk.Faded(0));
  AddRoundedRect(list, rect, kSmallCorner, kInk);
  AddRoundedRect(list, rect.Grown(-3), kSmallCorner - 3, kLightPaper);
  AddRoundedRect(list, rect.Grown(-8), kSmallCorner - 7, color, color.Shaded(0.66f));
}

void DrawSelector(DrawList& list, const Rect& rect) {
  AddRoundedRim(list, rect.Grown(5), kSmallCorner + 5, 10, kAmber, kAmber.Faded(0));
  AddRoundedRim(list, rect.Grown(2), kSmallCorner + 2, 5, kAmber, kAmber);
}

void DrawCardBack(DrawList& list, const Rect& card, float opacity) {
  const float corner = std::min(kSmallCorner, card.Width() / 4);
  AddRoundedRect(list, card.Moved({0, 3}), corner, kInk.Faded(0.4f * opacity));
  AddRoundedRect(list, card, corner, kInk.Faded(opacity));
  AddRoundedRect(list, card.Grown(-2), corner - 2, kLightPaper.Faded(opacity));
  AddRoundedRect(list, card.Grown(-5), corner - 4, kCardBack.Faded(opacity), kCardBack.Shaded(0.6f).Faded(opacity));
  const Vec2 c = card.Centre();
  const float r = card.Width() * 0.28f;
  const Vec2 diamond[] = {{c.x, c.y - r * 1.4f}, {c.x + r, c.y}, {c.x, c.y + r * 1.4f}, {c.x - r, c.y}};
  AddConvex(list, diamond, kAmber.Faded(0.6f * opacity));
}

Box CardPicture(const PlayingCard& card, float width, float height) {
  // The fighters' pictures are their looks' heads; the card shows the whole figure of that look.
  const bool isFigure =
      (card.type == CardType::Survivor || card.type == CardType::Zombie) && card.icon.ends_with(kHead);
  if (!isFigure) return Stack(Image(card.icon, width, height).Trimmed().Named("icon"));
  const std::string folder = card.icon.substr(0, card.icon.size() - kHead.size());
  return Stack(CardPortrait(folder, card.type == CardType::Zombie).Named("icon").Sized(width, height));
}

}  // namespace dunmere
