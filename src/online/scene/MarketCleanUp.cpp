#include "online/scene/MarketCleanUp.h"

namespace dunmere {

bool MarketCleanUp::Succeeded(const CloudRequest& request) {
  hasFailed_ = request->haveErrors;
  if (hasFailed_) error_ = request->errorMessage;
  return !hasFailed_;
}

Routine MarketCleanUp::CleanUpMarket() {
  hasFailed_ = false;
  error_.clear();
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
