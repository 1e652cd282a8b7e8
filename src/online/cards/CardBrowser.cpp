#include "online/cards/CardBrowser.h"

#include "online/cards/SmallCard.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr int kColumns = 4;

}  // namespace

void CardBrowser::Open(std::vector<CardOptions> cards) {
  cards_ = std::move(cards);
  page_ = 1;
  selected_ = 0;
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
                           if (Select(i)) click();
                         }}));
  }
  const std::string counter = std::to_string(page_) + "/" + std::to_string(MaxPage());
  return Row(IconButton(prefix + "LeftButton", "ui/left",
                        [this, click] {
                          click();
                          Prev();
                        })
                 .Silent()
                 .Visible(page_ > 1),
             Column(Grid(kColumns, std::move(views)).Gap(24).Named(prefix + "Content"),
                    Label(prefix + "PagesCounter", counter).Centred()),
             IconButton(prefix + "RightButton", "ui/right",
                        [this, click] {
                          click();
                          Next();
                        })
                 .Silent()
                 .Visible(page_ < MaxPage()))
      .Centred()
      .Gap(24);
}

}  // namespace dunmere
