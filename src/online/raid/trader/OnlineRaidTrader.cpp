#include "online/raid/trader/OnlineRaidTrader.h"

namespace dunmere {

OnlineRaidTrader::OnlineRaidTrader(RaidContext& raid, ItemPopups& popups)
    : trader_(raid.scene, popups, raid.traderItems, {.look = "trade/road", .title = "rtradertitle"}), gunner_(raid) {
  // Offline the trade is saved at once; online it goes with the raid's next save. The survivors are not on the map,
  // and the house view's bar stays hidden when the trader leaves.
  trader_.onTraded = raid.loadRes;
}

void OnlineRaidTrader::OpenTrade() { trader_.ChangeOpen(); }

}  // namespace dunmere
