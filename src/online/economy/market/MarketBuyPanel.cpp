/*
 * Lists other players' lots page by page and buys the one whose button is pressed. Opening the
 * panel or closing the filter reads the newest page anew, and the button below the rows reads the
 * next older one. Both reads end in AddRows, which fills rows_ and keeps marketFirst_ and hasMore_
 * for the page after. Each trade with the server runs as a routine, and its outcome is read from
 * trades_ right after the wait.
 */
#include "online/economy/market/MarketBuyPanel.h"

#include "online/economy/market/MarketRules.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

MarketBuyPanel::MarketBuyPanel(SceneContext& scene, ui::Panel& marketPanel)
    : Panel(scene.canvas, "marketbuyPanel"),
      scene_(scene),
      trades_(scene.carrier.cloud, scene.kvmrjson, scene.json),
      marketPanel_(marketPanel),
      filter_(scene, [this](const std::string& filter) { CloseMarketFilter(filter); }) {}

void MarketBuyPanel::OpenMarketBuy() {
  // Hides the button for older lots while the first page is being read.
  hasMore_ = false;
  Run(MarketGetLots());
  Open();
  marketPanel_.Close();
}

void MarketBuyPanel::CloseMarketBuy() {
  Close();
  marketPanel_.Open();
}

void MarketBuyPanel::CloseMarketFilter(const std::string& filter) {
  marketFilter_ = filter;
  OpenMarketBuy();
}

// Rows are only hidden, not removed, so switching the toggle off brings them back without another
// read.
void MarketBuyPanel::OnlyCanBuy(bool isOn) {
  onlyCanBuy_ = isOn;
  for (OnlineMarketItem& row : rows_) {
    if (!isOn) {
      row.isHidden = false;
    } else if (!MarketRules::CanBuyLot(scene_.kvmrjson, row.lot)) {
      row.isHidden = true;
    }
  }
}

bool MarketBuyPanel::Failed() {
  const bool hasFailed = trades_.LastOutcome() == MarketTrades::Outcome::Failed;
  if (hasFailed) scene_.LostConnectionOpen(trades_.Error());
  return hasFailed;
}

Routine MarketBuyPanel::MarketGetLots() {
  const auto waiting = scene_.busy.WaitStart();
  marketFirst_.clear();
  hasMore_ = false;
  // An empty key in place of the oldest lot asks for the newest page.
  co_await trades_.ReadPage(marketFilter_, "");
  if (Failed()) co_return;
  // The old rows go only after a successful read, so a lost connection leaves the list as it was.
  rows_.clear();
  AddRows(trades_.Page(), "");
  // Scrolling back by the full range lands at the top from anywhere in the list.
  if (auto* list = Find<Scroll>("marketbuyScroll")) list->ScrollBy(-list->Range());
}

Routine MarketBuyPanel::MarketGetMoreLots() {
  const auto waiting = scene_.busy.WaitStart();
  hasMore_ = false;
  co_await trades_.ReadPage(marketFilter_, marketFirst_);
  if (Failed()) co_return;
  AddRows(trades_.Page(), marketFirst_);
}

// MarketGetMoreLots passes marketFirst_ itself as previousOldest, so it has to be used before
// marketFirst_ is overwritten below.
void MarketBuyPanel::AddRows(const db::Snapshot& page, const std::string& previousOldest) {
  const KVMRJSON& base = scene_.kvmrjson;
  for (Keyed<OnlineMarket>& lot : MarketRules::Listed(MarketRules::ReadLots(page), base, previousOldest)) {
    const bool isHidden = onlyCanBuy_ && !MarketRules::CanBuyLot(base, lot.record);
    rows_.push_back({std::move(lot.key), std::move(lot.record), isHidden});
  }
  // Counted before any was left out, so that a page of bought lots still leads on.
  const std::vector<db::Snapshot>& read = page.children;
  // A page with fewer lots than kPageSize is the last. When the last page happens to be full, the
  // button stays, and one more read settles it.
  hasMore_ = Count(read) == MarketRules::kPageSize;
  // The first child is the oldest lot of the page, where the next read goes on. An empty page
  // never gets here, so front() has something to return.
  if (hasMore_) marketFirst_ = read.front().key;
  Refresh();
}

void MarketBuyPanel::BuyLot(int row) {
  // Marked before the record is handed on, so the trade receives it as bought and Recheck disables
  // the row's button.
  rows_[row].lot.stts = OnlineMarket::kBought;
  MarketCompleteBuy(rows_[row].lotID, rows_[row].lot);
}

void MarketBuyPanel::MarketCompleteBuy(const std::string& lotId, const OnlineMarket& lot) {
  // Only one purchase runs at a time, and presses during the wait are dropped.
  if (isBuying_) return;
  isBuying_ = true;
  Run(MarketCompleteBuyProcess(lotId, lot));
}

// Key and lot are taken by value, because a reload may clear rows_ while the routine waits.
Routine MarketBuyPanel::MarketCompleteBuyProcess(std::string lotId, OnlineMarket lot) {
  const auto waiting = scene_.busy.WaitStart();
  // The button is enabled only while the payment is there, but the trade checks it again.
  co_await trades_.Buy(std::move(lotId), std::move(lot));
  // Cleared before the outcome is looked at, so that every way out allows the next purchase.
  isBuying_ = false;
  if (Failed()) co_return;
  switch (trades_.LastOutcome()) {
    case MarketTrades::Outcome::NoPay: co_return scene_.WarningOpen(Tr("mnopay"));
    case MarketTrades::Outcome::Missing: co_return scene_.WarningOpen(Tr("mlotnot"));
    case MarketTrades::Outcome::Sold: co_return scene_.WarningOpen(Tr("mlotselled"));
    default: break;
  }
  scene_.LoadRes();
  PlaySound("ui/coins");
  scene_.WarningOpen(Tr("mfinal"));
}

Nodes MarketBuyPanel::FilterButton() {
  // Without a filter there is no item, and the button shows the general filter icon and text.
  const std::optional<Item> item = MarketRules::MarketItem(marketFilter_);
  Box content = item ? Row(Image(ItemIcon(*item), 52), Label("marketfilterText", ToUpper(Tr(ItemNameCode(*item)))))
                     : Row(Image("ui/filter", 48), Label("marketfilterText", ToUpper(Tr("mfilter"))));
  return Button("OpenMarketFilter", content.Centred(), [this] { filter_.OpenMarketFilter(marketFilter_); })
      .Face(item ? kMoss : kSteel, kLightPaper)
      .Width(380);
}

Nodes MarketBuyPanel::RowOf(int row) {
  const OnlineMarketItem& item = rows_[row];
  const OnlineMarket& lot = item.lot;
  const GunsData& guns = scene_.tables.gunsData;
  // Asked at each layout, so after a purchase the rows that can no longer be paid for turn dark.
  const bool isPayable = item.Recheck(scene_.kvmrjson);
  return Row(LotSide("buyIcon", "buyCount", "myouget", lot.lot == "Gun", GetItemIcon(lot.lot, lot.gun, guns),
                     GetItemCount(lot.lot, lot.cnt, lot.gun, lot.hp, lot.lvl)),
             Image("ui/swap", 56),
             LotSide("sellIcon", "sellCount", "myoupay", lot.wlot == "Gun", GetItemIcon(lot.wlot, lot.wgun, guns),
                     GetItemCount(lot.wlot, lot.wcnt, lot.wgun, lot.whp, lot.wlvl)),
             Button("buyButton", "mbuylot", [this, row] { BuyLot(row); }).Primary().Width(260).Enabled(isPayable))
      .On(Surface::Card, isPayable ? kLightPaper : kDarkPaper.Shaded(0.97f))
      .Pad(16, 8)
      .Gap(16)
      .Named("marketItem")
      .Visible(!item.isHidden);
}

Nodes MarketBuyPanel::Layout() {
  Nodes rows;
  int shown = 0;
  for (int row = 0; row < Count(rows_); ++row) {
    // Hidden rows are added too, but not counted. With five rows all hidden, shown stays 0 and the
    // note appears.
    rows.Add(RowOf(row));
    shown += rows_[row].isHidden ? 0 : 1;
  }
  rows.Add(Button("marketmoreButton", "mmore", [this] { MarketMoreLots(); }).Icon("ui/down").Visible(hasMore_));
  // A page may list nothing, being all bought or the player's own, and still lead on to older lots.
  const char* nothing = hasMore_ ? "mnolotsolder" : marketFilter_.empty() ? "mnolots" : "mnolotsfilter";
  // Rows that exist but are all hidden get a different text from a list with no rows.
  const char* empty = rows_.empty() ? nothing : "mnolotsshown";
  return Dialog("mbuytitle", CloseButton("CloseMarketBuy", [this] { CloseMarketBuy(); }),
                Row(Toggle("onlyCanBuyToggle", "monlycanbuy", onlyCanBuy_, [this](bool isOn) { OnlyCanBuy(isOn); }),
                    Spacer(), FilterButton()),
                EmptyNote("marketbuyEmpty", "icons/market", empty).Visible(shown == 0),
                Scroll("marketbuyScroll", Column(rows).Gap(10).Named("marketbuyContent")).Grow())
      .Sized(1600, 1000);
}

}  // namespace dunmere
