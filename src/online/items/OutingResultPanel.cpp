/*
 * Shows two lists side by side, losses and finds, until its one button closes it. Rows come in one
 * at a time through `Add`, which refreshes the panel after each. They stay until `Clear`, so
 * without that call a new outing's rows would follow the last one's.
 */
#include "online/items/OutingResultPanel.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void OutingResultPanel::Clear() {
  title_ = kDefaultTitle;
  lost_.clear();
  found_.clear();
  Refresh();
}

void OutingResultPanel::AddNewAwardItem(List list, std::string title, std::string icon) {
  // Such a row has only text and a picture, and so never gets an info button.
  Add(list, OnlineRaidAwardItem::Plain(std::move(title), std::move(icon)));
}

void OutingResultPanel::Add(List list, OnlineRaidAwardItem row) {
  (list == List::Lost ? lost_ : found_).push_back(std::move(row));
  Refresh();
}

Nodes OutingResultPanel::Column(List list) {
  const bool isLost = list == List::Lost;
  Nodes rows;
  for (const OnlineRaidAwardItem& row : Rows(list)) rows.Add(row.Row(popups_));
  if (rows.IsEmpty()) rows.Add(Caption(isLost ? "awardnolosses" : "awardnothing").Note().Centred());
  // The `ui::` is needed, because this class has a `Column` of its own that hides the widget's.
  return ui::Column(Label(isLost ? "lostTitle" : "foundTitle", Tr(isLost ? "awardlost" : "awardfound"))
                        .Heading()
                        .Inked(isLost ? kRust : kMoss)
                        .OneLine(),
                    Scroll(isLost ? "lostContent" : "foundContent", ui::Column(std::move(rows)).Gap(8)).Grow())
      .On(Surface::Well)
      .Grow();
}

Nodes OutingResultPanel::Layout() {
  return Dialog(title_, {}, Row(Column(List::Lost), Column(List::Found)).Gap(20).Stretch().Height(640),
                ButtonRow(Button("AwardOK", "ok", [this] { Close(); }).Primary().Cancels()))
      .Width(1300);
}

}  // namespace dunmere
