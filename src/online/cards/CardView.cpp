/*
 * Composes a full-size card from layers in one fixed 440 by 630 stack. The rim comes first, then
 * the face for the card's type, then a column of title, picture, legend and numbers; the selector
 * and the effects are added last, so they lie over all of these. The legend and the numbers hide
 * when a card has nothing for them, which lets one layout serve every type. A slot with a click
 * turns the finished stack into a button.
 */
#include "online/cards/CardView.h"

#include "engine/draw/Shapes.h"
#include "online/cards/CardArt.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kCardCorner = 30;

Box Picture(const PlayingCard& card, Color color) {
  const float width = card.type == CardType::HalfGun ? 340 : 260;
  return Stack(Image("cardview/rays", 240), CardPicture(card, width, 210))
      .On(Surface::Well, Lerp(color, kWhite, 0.5f))
      .Pad(0)
      .Grow();
}

/// What stands under the picture.
Box Legend(const PlayingCard& card) {
  // The gun's picture does not open the legend by itself: the texts decide, and `LoadSurvivor`
  // sets `spec` along with `gunpic`.
  return Column(Image(card.gunpic, 200, 70).Named("gunpic").At(kCentre).Visible(!card.gunpic.empty()),
                Label("spec", card.spec).Bold().Centred().OneLine().Visible(!card.spec.empty()),
                Label("level", card.level).Heading().Centred().OneLine().Visible(!card.level.empty()),
                Label("desc", card.desc).Size(kSmallText + 2).Centred().Visible(!card.desc.empty()))
      .On(Surface::Card)
      .Pad(14, 10)
      .Gap(0)
      .Visible(!card.spec.empty() || !card.level.empty() || !card.desc.empty());
}

Box Stat(std::string name, std::string icon, int value) {
  return Row(Image(std::move(icon), 56), Number(std::move(name), value).Size(kTitleText)).On(Surface::Pill).Gap(10);
}

Box Stats(const PlayingCard& card) {
  const bool isGun = card.type == CardType::HalfGun;
  // A gun shows its damage alone; for a fighter the spacer pushes damage and health to opposite
  // ends.
  return Row(Stat("damage", "icons/damage", card.dm), Spacer().Visible(!isGun),
             Stat("health", "icons/heart", card.hl).Visible(!isGun))
      .Centred()
      .Visible(isGun || card.IsFighter());
}

/// The frame of a chosen card, a little outside it.
Painting Selector() {
  return Painting([](DrawList& list, const Rect& rect) {
    // The corner grows by as much as the rectangle, 30 to 36 here and to 32 below, so both rims
    // follow the card's own curve.
    AddRoundedRim(list, rect.Grown(6), kCardCorner + 6, 12, kAmber, kAmber.Faded(0));
    AddRoundedRim(list, rect.Grown(2), kCardCorner + 2, 6, kAmber, kAmber);
  });
}

}  // namespace

Box CardView(const PlayingCard& card, const CardLook& look) {
  const Color color = FaceColor(card.type);
  Label title(card.type == CardType::HalfGun ? "gunname" : "title", card.title);
  Box face = Column(title.Heading().Outlined().Centred().OneLine(), Picture(card, color), Legend(card), Stats(card))
                 .Gap(10)
                 .Pad(28, 22, 28, 26)
                 .Fill();
  Nodes layers = Nodes::Of(Painting([](DrawList& list, const Rect& rect) {
                             AddRoundedRim(list, rect, kCardCorner, 18, kInk.Faded(0.3f), kInk.Faded(0));
                           }).Fill(),
                           CardFace(card.type, false).Fill(), std::move(face));
  if (look.slot.isSelected) layers.Add(Selector().Named("selector").Fill());
  if (const CardEffects* effects = look.effects) {
    // The painting keeps the pointer, not a copy, so the effects must outlive the box that draws
    // them.
    layers.Add(Painting([effects](DrawList& list, const Rect& rect) { effects->Draw(list, rect); }).Fill());
  }
  Box view = Stack(layers).Sized(kCardSize.x, kCardSize.y);
  if (!look.slot.onClick) return view;
  // The slot is copied because `look` may be a temporary, gone before the click comes.
  return Stack(Button("card", std::move(view), [slot = look.slot] { slot.Click(); }).Plain());
}

}  // namespace dunmere
