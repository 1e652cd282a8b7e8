#pragma once

#include "engine/routine/Routines.h"
#include "online/economy/market/MarketFilterPanel.h"
#include "online/economy/market/MarketItems.h"
#include "online/economy/market/MarketTrades.h"

namespace dunmere {

namespace db {
struct Snapshot;
}

/// The lots of other players, newest first, in pages; a press on a row buys it.
class MarketBuyPanel : public ui::Panel {
 public:
  /// Closing it opens `marketPanel` again.
  MarketBuyPanel(SceneContext& scene, ui::Panel& marketPanel);

  /// Reads the newest page anew.
  void OpenMarketBuy();

 protected:
  ui::Nodes Layout() override;

 private:
  void CloseMarketBuy();
  void MarketMoreLots() { Run(MarketGetMoreLots()); }
  void OnlyCanBuy(bool isOn);
  void CloseMarketFilter(const std::string& filter);
  void BuyLot(int row);
  void MarketCompleteBuy(const std::string& lotId, const OnlineMarket& lot);

  Routine MarketGetLots();
  Routine MarketGetMoreLots();
  Routine MarketCompleteBuyProcess(std::string lotId, OnlineMarket lot);
  /// Adds the rows of a page that was read, and remembers whether another may follow.
  void AddRows(const db::Snapshot& page, const std::string& previousOldest);
  /// True after a failure, which it has told.
  bool Failed();

  ui::Nodes RowOf(int row);
  ui::Nodes FilterButton();

  SceneContext& scene_;
  MarketTrades trades_;
  ui::Panel& marketPanel_;
  MarketFilterPanel filter_;
  std::vector<OnlineMarketItem> rows_;
  /// The item that listed lots offer, or "" for all.
  std::string marketFilter_;
  /// The oldest lot of the last page read.
  std::string marketFirst_;
  bool hasMore_ = false;
  bool onlyCanBuy_ = false;
  bool isBuying_ = false;
};

}  // namespace dunmere
