#pragma once

#include <vector>

#include "online/items/OnlineRaidAwardItem.h"
#include "online/outing/settlement/Settlement.h"
#include "ui/Panel.h"

namespace dunmere {

/// The row that tells a line of an outing's settlement, in the current language.
OnlineRaidAwardItem RowOf(const SettlementLine& line, const Tables& tables);

/// What an outing's squad lost, and what it found: the end of every fight, catch and ride.
class OutingResultPanel : public ui::Panel {
 public:
  enum class List { Lost, Found };

  /// `popups` tell more of cards, schemes and guns; none leaves the rows without an info button.
  OutingResultPanel(ui::Canvas& canvas, const Tables& tables, ItemPopups* popups)
      : Panel(canvas, "awardPanel"), tables_(tables), popups_(popups) {}

  /// What the panel's button does once it has closed the panel: each scene has its way on.
  ui::Action awardOK;

  /// Both lists start anew, under the usual title.
  void Clear();
  /// A text code, until the next `Clear`.
  void SetTitle(std::string code) { title_ = std::move(code); }
  void AddNewAwardItem(List list, std::string title, std::string icon);
  void Add(List list, OnlineRaidAwardItem row);
  /// Each line goes into the list of its side, in their order.
  void Add(const Settlement& lines);
  const std::vector<OnlineRaidAwardItem>& Rows(List list) const { return list == List::Lost ? lost_ : found_; }

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Column(List list);
  void AwardOK();

  static constexpr const char* kDefaultTitle = "awardtitle";

  const Tables& tables_;
  ItemPopups* popups_;
  std::string title_ = kDefaultTitle;
  std::vector<OnlineRaidAwardItem> lost_;
  std::vector<OnlineRaidAwardItem> found_;
};

}  // namespace dunmere
