#include "online/cards/CardBrowser.h"

#include <array>

#include "engine/draw/Shapes.h"
#include "online/cards/CardArt.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// The shapes a page of eight can take, widest first: each fills its rows.
constexpr std::array kColumns{8, 4, 2, 1};
constexpr float kCardGap = 24;
/// The largest the browser's cards grow, well short of a card shown whole beside them.
constexpr float kLargestCard = 2.6f;
constexpr const char* kPageSound = "cards/page";
constexpr float kSlide = 0.3f;
constexpr float kSlideWidth = 260;

/// The outline of a place on the page that no card takes.
Box EmptyPlace(float size) {
  return Stack(Painting([size](DrawList& list, const Rect& rect) {
                 AddRoundedRect(list, rect, kSmallCorner * size, kInk.Faded(0.14f));
                 AddRoundedRim(list, rect.Grown(-6 * size), (kSmallCorner - 4) * size, 3 * size,
                               kLightPaper.Faded(0.28f), kLightPaper.Faded(0.28f));
               }).Fill(),
               Image("icons/cards", 44 * size).Tint(kLightPaper.Faded(0.18f)).At(kCentre))
      .Sized(kSmallCard.x * size, kSmallCard.y * size)
      .Named("Empty");
}

}  // namespace

void CardBrowser::Open(std::vector<CardOptions> cards) {
  cards_ = std::move(cards);
  page_ = 1;
  selected_ = 0;
  turn_ = 0;
}

CardGrid CardBrowser::Fit(Vec2 room) {
  CardGrid best{.columns = kColumns.front(), .gap = kCardGap};
  float bestFit = -1;
  for (const int columns : kColumns) {
    const Vec2 cells{static_cast<float>(columns), static_cast<float>(kPerPage / columns)};
    const Vec2 free = room - Vec2{kCardGap, kCardGap} * (cells - Vec2{1, 1});
    // Once the cards reach their largest, a wider shape is as good as a taller one, and the first is kept.
    const float fits = std::min({free.x / (kSmallCard.x * cells.x), free.y / (kSmallCard.y * cells.y), kLargestCard});
    if (fits > bestFit) {
      best.columns = columns;
      best.size = std::max(fits, 1.f);
      bestFit = fits;
    }
  }
  return best;
}

bool CardBrowser::Select(int position) {
  if (position < 0 || position >= Count(cards_) || position == selected_) return false;
  selected_ = position;
  return true;
}

Nodes CardBrowser::Layout(const std::string& prefix, const CardData& cardData, const std::function<void()>& click,
                          Vec2 room) {
  const CardGrid grid = Fit(room);
  Nodes views;
  const int first = (page_ - 1) * kPerPage;
  for (int i = first; i < first + kPerPage; ++i) {
    if (i >= Count(cards_)) {
      // The last page is always full, so that its cards stand where those of the others do.
      views.Add(EmptyPlace(grid.size));
      continue;
    }
    views.Add(SmallCard(
        cards_[i], cardData,
        {.isSelected = i == selected_, .size = grid.size, .name = prefix + "Card", .onClick = [this, i, click] {
           // The chosen card, tapped again, comes up close.
           if (i == selected_) {
             if (zoom_) zoom_->Zoom(cards_[i]);
           } else if (Select(i)) {
             click();
           }
         }}));
  }
  const std::string counter = std::to_string(page_) + "/" + std::to_string(MaxPage());
  return Row(IconButton(prefix + "LeftButton", "ui/left", [this] { Prev(); }).Sound(kPageSound).Visible(page_ > 1),
             Stack(Column(Grid(grid.columns, std::move(views)).Gap(grid.gap).Named(prefix + "Content"),
                          Label(prefix + "PagesCounter", counter).Bold().Centred().Inked(kLightPaper),
                          Caption("cardzoomhint").Note().Centred().Inked(kLightPaper)))
                 // A new page slides in from the side it was turned to.
                 .Named(prefix + "Page" + std::to_string(page_))
                 .Animate([from = static_cast<float>(turn_)](float seconds) {
                   const float shown = Eased(Ease::Out, seconds / kSlide);
                   return Pose{.offset = {from * kSlideWidth * (1 - shown), 0}, .opacity = from == 0 ? 1 : shown};
                 }),
             IconButton(prefix + "RightButton", "ui/right", [this] { Next(); })
                 .Sound(kPageSound)
                 .Visible(page_ < MaxPage()))
      .Centred()
      .Gap(24);
}

}  // namespace dunmere
