#pragma once

#include "online/economy/market/Market.h"
#include "online/economy/store/OnlineStore.h"
#include "online/economy/workshop/ToolsPanel.h"
#include "online/home/HomeContext.h"
#include "online/items/trade/TradePanel.h"

namespace dunmere {

/// The night trader, the workshop, the store and the market, behind their base buttons.
class HomeTrade {
 public:
  /// The trade covers the `topPanel`, which is hidden meanwhile.
  HomeTrade(HomeContext& home, ItemPopups& popups, ui::Panel& topPanel);

  /// Once the record is there.
  void LateStart() { store_.InitializeStore(); }

 private:
  void ChangeOpen();

  ui::Panel& topPanel_;
  TradePanel trader_;
  ToolsPanel tools_;
  OnlineStore store_;
  Market market_;
  bool firstTrade_ = true;
};

}  // namespace dunmere
