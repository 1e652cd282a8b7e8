#include "online/cards/CardBrowser.h"

#include "online/cards/SmallCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr int kColumns = 4;
constexpr const char* kPageSound = "cards/page";
constexpr float kSlide = 0.3f;
constexpr float kSlideWidth = 260;

}  // namespace

void CardBrowser::Open(std::vector<CardOptions> cards) {
  cards_ = std::move(cards);
  page_ = 1;
  selected_ = 0;
  turn_ = 0;
}

bool CardBrowser::Select(int position) {
  if (position < 0 || position >= Count(cards_) || position == selected_) return false;
  selected_ = position;
  return true;
}

Nodes CardBrowser::Layout(const std::string& prefix, const CardData& cardData, const std::function<void()>& click) {
  Nodes views;
  const int first = (page_ - 1) * kPerPage;
  for (int i = first; i < first + kPerPage; ++i) {
    if (i >= Count(cards_)) {
      // The last page is always full, so that its cards stand where those of the others do.
      views.Add(Stack().Sized(kSmallCard.x, kSmallCard.y).Named("Empty"));
      continue;
    }
    views.Add(SmallCard(cards_[i], cardData,
                        {.isSelected = i == selected_, .name = prefix + "Card", .onClick = [this, i, click] {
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
             Stack(Column(Grid(kColumns, std::move(views)).Gap(24).Named(prefix + "Content"),
                          Label(prefix + "PagesCounter", counter).Centred(),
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
