#pragma once

#include "engine/routine/Routines.h"
#include "online/economy/market/MarketItems.h"
#include "online/economy/market/MarketTrades.h"
#include "ui/Panel.h"

namespace dunmere {

class SceneContext;

/// The player's own lots, at most five: an open one can be cancelled, and a bought one collected.
class MarketSellPanel : public ui::Panel {
 public:
  /// Closing it opens `marketPanel` again; `openAddLot` opens the wizard for a new lot.
  MarketSellPanel(SceneContext& scene, ui::Panel& marketPanel, ui::Action openAddLot);

  /// Reads the lots anew.
  void OpenMarketSell();

 protected:
  ui::Nodes Layout() override;

 private:
  void CloseMarketSell();
  void CancelLot(int row);
  void CompleteLot(int row);
  void MarketCancelLot(const std::string& lotId, const OnlineMarket& lot);
  void MarketCompleteSell(const std::string& lotId, const OnlineMarket& lot);

  Routine MarketGetMyLots();
  Routine MarketCancelLotProcess(std::string lotId, OnlineMarket lot);
  Routine MarketCompleteSellProcess(std::string lotId, OnlineMarket lot);
  /// Tells how a cancel or a collect went.
  void Settled();

  ui::Nodes RowOf(int row);

  SceneContext& scene_;
  MarketTrades trades_;
  ui::Panel& marketPanel_;
  ui::Action openAddLot_;
  std::vector<OnlineMarketMyItem> rows_;
  bool isCancelling_ = false;
  bool isListed_ = false;
};

}  // namespace dunmere
