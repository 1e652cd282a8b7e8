#include "online/scene/MarketCleanUp.h"

namespace dunmere {

Routine MarketCleanUp::CleanUpMarket() {
  Reset();
  const std::vector<std::string> offers = base_.mrkt;
  for (const std::string& offer : offers) {
    const CloudRequest check = co_await cloud_.CheckMarketLot(offer);
    if (!Succeeded(check)) co_return;
    if (!check->snapshot.Exists()) continue;
    if (!Succeeded(co_await cloud_.RemoveMarketLot(offer))) co_return;
  }
  base_.mrkt.clear();
}

}  // namespace dunmere
