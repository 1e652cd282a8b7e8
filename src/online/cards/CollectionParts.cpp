#include "online/cards/CollectionParts.h"

#include "engine/draw/Shapes.h"
#include "online/cards/CardView.h"
#include "ui/Ui.h"

namespace dunmere::collection {

using namespace ui;

Box EmptyCardSlot(std::string name, std::string code, Action onAdd, Vec2 size) {
  const bool canAdd = onAdd != nullptr;
  Box slot = Stack(Painting([](DrawList& list, const Rect& rect) {
                     AddRoundedRect(list, rect, 28, kInk.Faded(0.25f));
                     AddRoundedRim(list, rect.Grown(-10), 22, 4, kLightPaper.Faded(0.35f), kLightPaper.Faded(0.35f));
                   }).Fill(),
                   Column(Image("ui/plus", size.x / 5).Tint(kLightPaper).At(kCentre).Visible(canAdd),
                          Caption(std::move(code)).Centred().Inked(kLightPaper))
                       .At(kCentre)
                       .Width(size.x - 20))
                 .Sized(size.x, size.y);
  if (!canAdd) return slot.Named(std::move(name));
  return Stack(Button(std::move(name), std::move(slot), std::move(onAdd)).Plain().Sound(kCardClick));
}

Box RevealedCard(const CardOptions& card, const CardData& cardData) {
  return CardView(card, cardData).Named("completeCard").Animate([](float seconds) {
    const float shown = Eased(Ease::OutBack, seconds / 0.5f);
    return Pose{.scale = 0.6f + 0.4f * shown, .rotation = 12 * (1 - shown)};
  });
}

Vec2 BrowserRoom(Vec2 screen, Vec2 besides) {
  // The dialog's width less its paper and the well's margins, and the page's arrows beside it.
  constexpr float kWidth = kDialogWidth - 4 * kGap - 2 * kGap - 2 * (kControlHeight + 24);
  // The dialog's title, its paper and the well's margins, and below the page its counter, its hint and the buttons,
  // with room for a hint that takes two lines, out of a dialog as tall as the screen allows.
  constexpr float kAround = 2 * kScreenMargin + 460;
  return Vec2{kWidth, screen.y - kAround} - besides;
}

Box BrowserPage(CardBrowser& browser, const std::string& prefix, const CardData& cardData,
                const std::function<void()>& click, Control back, Control put, std::string putCode, Vec2 room) {
  return Column(browser.Layout(prefix, cardData, click, room),
                ButtonRow(
                    Button(std::move(back.name), "cardpackback", std::move(back.action)).Sound(kCardClick).Cancels(),
                    Button(std::move(put.name), std::move(putCode), std::move(put.action)).Primary().Sound(kCardClick)))
      .Gap(20)
      .Named(prefix + "Parent")
      .On(Surface::Well, kBaize);
}

Box CompletePage(std::string name, std::string code, const CardOptions& card, const CardData& cardData, Control close) {
  return Column(Caption(std::move(code)).Centred(), RevealedCard(card, cardData).At(kCentre),
                Button(std::move(close.name), "ok", std::move(close.action)).Primary().Sound(kCardClick).At(kCentre))
      .Gap(20)
      .Named(std::move(name));
}

}  // namespace dunmere::collection
