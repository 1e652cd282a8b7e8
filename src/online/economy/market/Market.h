#pragma once

#include "online/economy/market/MarketAddLotPanel.h"
#include "online/economy/market/MarketBuyPanel.h"
#include "online/economy/market/MarketSellPanel.h"

namespace dunmere {

/// The market between players: its entry, with the lots on sale on one side and the player's own on the other.
class Market : public ui::Panel {
 public:
  explicit Market(SceneContext& scene);

  void OpenMarket() { Open(); }

 protected:
  ui::Nodes Layout() override;

 private:
  void CloseMarket() { Close(); }

  MarketBuyPanel buy_;
  MarketSellPanel sell_;
  MarketAddLotPanel addLot_;
};

}  // namespace dunmere
