#pragma once

#include "online/items/trade/TradePanel.h"
#include "online/raid/trader/GunnerPanel.h"

namespace dunmere {

/// The two places of the map that serve instead of a fight: a trader on the road, whose stock comes with the map and
/// is gone with the raid, and a gunsmith.
class OnlineRaidTrader {
 public:
  OnlineRaidTrader(RaidContext& raid, ItemPopups& popups);

  void OpenTrade();
  void OpenGunner() { gunner_.OpenGunner(); }

 private:
  TradePanel trader_;
  GunnerPanel gunner_;
};

}  // namespace dunmere
