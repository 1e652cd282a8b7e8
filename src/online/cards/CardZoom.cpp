#include "online/cards/CardZoom.h"

#include "online/cards/CardView.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

CardZoom::CardZoom(Canvas& canvas, const CardData& cardData) : Panel(canvas, "cardZoomPanel"), cardData_(cardData) {}

void CardZoom::Zoom(CardOptions card) {
  card_ = std::move(card);
  Open();
}

Nodes CardZoom::Layout() {
  if (!card_) return {};
  return Button("cardZoomClose", Stack(CardView(*card_, cardData_).Named("cardZoom").At(kCentre).Animate(PopIn)).Fill(),
                [this] { Close(); })
      .Plain()
      .Sound("cards/page")
      .Fill();
}

}  // namespace dunmere
