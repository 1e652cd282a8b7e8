/*
 * Shows the player's own lots and lets each be cancelled or collected through MarketTrades. A
 * row's button passes its index to CancelLot or CompleteLot, which check the status and start a
 * routine. That routine waits for the commit, reports the outcome and then reads the lots again.
 * MarketGetMyLots is what fills rows_, and isListed_ tells a list still being read from one that
 * is really empty.
 */
#include "online/economy/market/MarketSellPanel.h"

#include <fmt/format.h>

#include "online/economy/market/MarketRules.h"
#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

MarketSellPanel::MarketSellPanel(SceneContext& scene, ui::Panel& marketPanel, ui::Action openAddLot)
    : Panel(scene.canvas, "marketsellPanel"),
      scene_(scene),
      trades_(scene.carrier.cloud, scene.kvmrjson, scene.json),
      marketPanel_(marketPanel),
      openAddLot_(std::move(openAddLot)) {
  // Runs in the middle of ReadMyLots, when a key turns out to lead to another lot. Both market
  // panels close, while the reading goes on to the next key.
  trades_.onForeignLot = [this] {
    Close();
    marketPanel_.Close();
  };
}

void MarketSellPanel::OpenMarketSell() {
  Run(MarketGetMyLots());
  Open();
  marketPanel_.Close();
}

void MarketSellPanel::CloseMarketSell() {
  Close();
  marketPanel_.Open();
}

void MarketSellPanel::CancelLot(int row) {
  // Checks the status as last read. The lot may have been sold since, so the commit tests it again
  // in the cloud.
  if (rows_[row].lot.stts == OnlineMarket::kOpen) MarketCancelLot(rows_[row].lotID, rows_[row].lot);
}

void MarketSellPanel::CompleteLot(int row) {
  if (rows_[row].lot.stts == OnlineMarket::kBought) MarketCompleteSell(rows_[row].lotID, rows_[row].lot);
}

void MarketSellPanel::MarketCancelLot(const std::string& lotId, const OnlineMarket& lot) {
  // A second press while a cancel is under way is dropped. MarketCancelLotProcess clears the flag.
  if (isCancelling_) return;
  isCancelling_ = true;
  Run(MarketCancelLotProcess(lotId, lot));
}

void MarketSellPanel::MarketCompleteSell(const std::string& lotId, const OnlineMarket& lot) {
  Run(MarketCompleteSellProcess(lotId, lot));
}

Routine MarketSellPanel::MarketGetMyLots() {
  const auto waiting = scene_.busy.WaitStart();
  rows_.clear();
  // Until the reading ends, this hides the note about having no lots and disables the button for
  // adding one.
  isListed_ = false;
  Refresh();
  co_await trades_.ReadMyLots();
  rows_ = trades_.TakeMyLots();
  isListed_ = true;
  Refresh();
  // Comes after the rows are shown, because one lot that fails to read does not keep the others
  // from being listed.
  if (trades_.LastOutcome() == MarketTrades::Outcome::Failed) scene_.LostConnectionOpen(trades_.Error());
}

void MarketSellPanel::Settled() {
  if (trades_.LastOutcome() == MarketTrades::Outcome::Failed) return scene_.LostConnectionOpen(trades_.Error());
  // Bought meanwhile, or gone: nothing moves, and the list that follows shows why.
  if (trades_.LastOutcome() == MarketTrades::Outcome::Done) PlaySound("ui/coins");
}

// The arguments are taken by value: the caller's references point into rows_, which can be cleared
// while this routine is suspended.
Routine MarketSellPanel::MarketCancelLotProcess(std::string lotId, OnlineMarket lot) {
  {
    // The inner scope ends this wait before MarketGetMyLots starts its own.
    const auto waiting = scene_.busy.WaitStart();
    co_await trades_.Cancel(std::move(lotId), std::move(lot));
    Settled();
  }
  scene_.LoadRes();
  // Reached after a failed commit too, so the player can try again.
  isCancelling_ = false;
  if (!scene_.HasLostConnection()) co_await MarketGetMyLots();
}

Routine MarketSellPanel::MarketCompleteSellProcess(std::string lotId, OnlineMarket lot) {
  {
    const auto waiting = scene_.busy.WaitStart();
    co_await trades_.Collect(std::move(lotId), std::move(lot));
    Settled();
  }
  scene_.LoadRes();
  if (!scene_.HasLostConnection()) co_await MarketGetMyLots();
}

Nodes MarketSellPanel::RowOf(int row) {
  const OnlineMarket& lot = rows_[row].lot;
  const GunsData& guns = scene_.tables.gunsData;
  const bool isBought = lot.stts != OnlineMarket::kOpen;
  // The handlers keep the row's index, not its lot, so they fit only the rows_ they were laid out
  // from. Whatever changes rows_ must be followed by Refresh.
  Box state = isBought ? Column(Caption("msold").Size(kSmallText).Bold().Inked(kMoss).Centred().OneLine(),
                                Button("completeLot", "mcollect", [this, row] { CompleteLot(row); }).Gain())
                       : Column(Caption("mwaiting").Size(kSmallText).Inked(kFadedInk).Centred().OneLine(),
                                Button("cancelLot", "mcancel", [this, row] { CancelLot(row); }).Danger());
  return Row(LotSide("sellIcon", "sellCount", "myougive", lot.lot == "Gun", GetItemIcon(lot.lot, lot.gun, guns),
                     GetItemCount(lot.lot, lot.cnt, lot.gun, lot.hp, lot.lvl)),
             Image("ui/swap", 56),
             LotSide("buyIcon", "buyCount", "myouwant", lot.wlot == "Gun", GetItemIcon(lot.wlot, lot.wgun, guns),
                     GetItemCount(lot.wlot, lot.wcnt, lot.wgun, lot.whp, lot.wlvl)),
             state.Gap(4).Width(280))
      .On(Surface::Card, isBought ? Color::Hex(0xe4ecc8) : kLightPaper)
      .Pad(16, 8)
      .Gap(16)
      .Named("marketMyItem");
}

Nodes MarketSellPanel::Layout() {
  // Counts keys, not rows: a lot that failed to read still takes up a place. With five keys and
  // one failed read, four rows appear under 5/5 and no lot can be added.
  const int lots = Count(scene_.kvmrjson.mrkt);
  Nodes rows;
  for (int row = 0; row < Count(rows_); ++row) rows.Add(RowOf(row));
  return Dialog("mselltitle", CloseButton("CloseMarketSell", [this] { CloseMarketSell(); }),
                EmptyNote("mnomylots", "icons/market", "mnomylots").Visible(isListed_ && rows_.empty()),
                Scroll("marketsellScroll", Column(rows).Gap(10).Named("marketsellContent")).Grow(),
                Row(Label("mylotsCount", fmt::format("{}/{}", lots, MarketRules::kMaxOwnLots)).Heading().OneLine(),
                    Caption("mlotslimit").Note().Grow(),
                    Button("marketAddLotButton", "maddlot", openAddLot_)
                        .Icon("ui/plus")
                        .Primary()
                        .Enabled(isListed_ && MarketRules::CanAddLot(scene_.kvmrjson)))
                    .Gap(16))
      .Width(1600);
}

}  // namespace dunmere
