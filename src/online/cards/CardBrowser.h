#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/cards/CardData.h"
#include "online/cards/CardZoom.h"
#include "online/cards/SmallCard.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// Pages of free cards, eight to a page, with one card chosen; the deck editor, the exchange and the upgrade browse
/// the collection with it. Tapping the chosen card again shows it at full size, over the screen, until the next tap.
class CardBrowser {
 public:
  static constexpr int kPerPage = 8;

  CardBrowser() = default;
  /// One that shows its chosen card at full size over the screen when it is tapped again.
  CardBrowser(ui::Canvas& canvas, const CardData& cardData) { zoom_.emplace(canvas, cardData); }

  /// Starts on page 1 with the first card chosen.
  void Open(std::vector<CardOptions> cards);

  int MaxPage() const { return std::max(1, (Count(cards_) + kPerPage - 1) / kPerPage); }
  int page() const { return page_; }
  /// The chosen card's place in the list.
  int selected() const { return selected_; }
  const std::vector<CardOptions>& cards() const { return cards_; }
  const CardOptions* Selected() const { return selected_ < Count(cards_) ? &cards_[selected_] : nullptr; }

  /// Stops on the last page, and on the first.
  void Next() { Turn(std::min(page_ + 1, MaxPage())); }
  void Prev() { Turn(std::max(page_ - 1, 1)); }
  /// A place beyond the list is no card, and changes nothing.
  bool Select(int position);

  /// How a page's eight places fill `room`: in as many rows as give the largest cards, never smaller than the table's
  /// and never so large that they vie with a card shown whole. The page overflows a room too small for it at that.
  static CardGrid Fit(Vec2 room);

  /// The page's cards and the outlines of the places it has left, the arrows and the page counter, the page sized to
  /// the `room` it is given. `prefix` names the widgets.
  ui::Nodes Layout(const std::string& prefix, const CardData& cardData, const std::function<void()>& click, Vec2 room);

 private:
  void Turn(int page) {
    turn_ = page > page_ ? 1 : page < page_ ? -1 : turn_;
    page_ = page;
  }

  std::vector<CardOptions> cards_;
  int page_ = 1;
  int selected_ = 0;
  /// The way the last page was turned: 1 forward, -1 back, 0 not yet.
  int turn_ = 0;
  std::optional<CardZoom> zoom_;
};

}  // namespace dunmere
