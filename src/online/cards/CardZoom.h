#pragma once

#include <optional>

#include "data/cards/CardData.h"
#include "ui/Panel.h"

namespace dunmere {

/// One card of the collection at full size over its screen, with its gun, its specialisation and its numbers, until
/// the next tap, on the card or beside it.
class CardZoom : public ui::Panel {
 public:
  CardZoom(ui::Canvas& canvas, const CardData& cardData);

  void Zoom(CardOptions card);

 protected:
  ui::Nodes Layout() override;

 private:
  const CardData& cardData_;
  std::optional<CardOptions> card_;
};

}  // namespace dunmere
