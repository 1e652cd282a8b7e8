#pragma once

#include <vector>

#include "online/items/OnlineRaidAwardItem.h"
#include "ui/Panel.h"

namespace dunmere {

/// What an outing's squad lost, and what it found: the end of every fight, catch and ride.
class OutingResultPanel : public ui::Panel {
 public:
  enum class List { Lost, Found };

  /// `popups` tell more of cards, schemes and guns; none leaves the rows without an info button.
  OutingResultPanel(ui::Canvas& canvas, ItemPopups* popups) : Panel(canvas, "awardPanel"), popups_(popups) {}

  /// Both lists start anew, under the usual title.
  void Clear();
  /// A text code, until the next `Clear`.
  void SetTitle(std::string code) { title_ = std::move(code); }
  void AddNewAwardItem(List list, std::string title, std::string icon);
  void Add(List list, OnlineRaidAwardItem row);
  const std::vector<OnlineRaidAwardItem>& Rows(List list) const { return list == List::Lost ? lost_ : found_; }

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Column(List list);

  static constexpr const char* kDefaultTitle = "awardtitle";

  ItemPopups* popups_;
  std::string title_ = kDefaultTitle;
  std::vector<OnlineRaidAwardItem> lost_;
  std::vector<OnlineRaidAwardItem> found_;
};

}  // namespace dunmere
