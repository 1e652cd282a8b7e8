/*
 * Shows one card enlarged inside a button that fills the panel. `Zoom` stores the card before it
 * opens the panel, since a layout without a card is empty.
 */
#include "online/cards/CardZoom.h"

#include <algorithm>

#include "online/cards/CardView.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kLargest = 1.6f;
// On a canvas 1080 high this gives 0.85 * 1080 / 630, about 1.46; from about 1186 up, `kLargest`
// holds the scale at 1.6.
constexpr float kHeightShare = 0.85f;

}  // namespace

CardZoom::CardZoom(Canvas& canvas, const CardData& cardData) : Panel(canvas, "cardZoomPanel"), cardData_(cardData) {}

void CardZoom::Zoom(CardOptions card) {
  card_ = std::move(card);
  Open();
}

Nodes CardZoom::Layout() {
  if (!card_) return {};
  // As large as the screen's height allows, popping up to it.
  const float scale = std::min(kLargest, kHeightShare * canvas.Size().y / kCardSize.y);
  Box card = CardView(*card_, cardData_).Named("cardZoom").At(kCentre).Animate([scale](float seconds) {
    return Pose{.scale = scale * PopIn(seconds).scale};
  });
  return Button("cardZoomClose", Stack(std::move(card)).Fill(), [this] { Close(); }).Plain().Sound("cards/page").Fill();
}

}  // namespace dunmere
