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

Box CardFace(CardType type, bool isSmall) {
  static constexpr std::array<std::string_view, kEnumCount<CardType>> kFaces = {"survivor",   "zombie",   "defend",
                                                                                "additional", "halfspec", "halfgun"};
  const std::string_view face = kFaces.at(std::clamp(ToIndex(type), 0, kEnumCount<CardType> - 1));
  return Stack(
      Image(std::string(isSmall ? "cardview/small/" : "cardview/faces/") + std::string(face)).Stretched().Fill());
}

Box SmallBack(float opacity) {
  return Stack(Image("cardview/small/back").Stretched().Tint(kWhite.Faded(opacity)).Fill());
}

void DrawSelector(DrawList& list, const Rect& rect) {
  AddRoundedRim(list, rect.Grown(5), kSmallCorner + 5, 10, kAmber, kAmber.Faded(0));
  AddRoundedRim(list, rect.Grown(2), kSmallCorner + 2, 5, kAmber, kAmber);
}

Box CardPicture(const PlayingCard& card, float width, float height) {
  // The fighters' pictures are their looks' heads; the card shows the whole figure of that look.
  const bool isFigure =
      (card.type == CardType::Survivor || card.type == CardType::Zombie) && card.icon.ends_with(kHead);
  if (!isFigure) return Stack(Image(card.icon, width, height).Trimmed().Named("icon"));
  const std::string folder = card.icon.substr(0, card.icon.size() - kHead.size());
  // It covers all of the picture's box, so that the chest meets the box's edge however large the card is drawn.
  return Stack(CardPortrait(folder, card.type == CardType::Zombie, {width, height}).Fill()).Named("icon").Fill();
}

}  // namespace dunmere
