#include "online/economy/market/MarketTrades.h"

#include "core/Math.h"
#include "online/economy/market/MarketRules.h"

namespace dunmere {

bool MarketTrades::Succeeded(const CloudRequest& request) {
  if (!request->haveErrors) return true;
  outcome_ = Outcome::Failed;
  error_ = request->errorMessage;
  return false;
}

void MarketTrades::Keep(KVMRJSON changed) {
  base_ = std::move(changed);
  json_.ConvertWrite();
  outcome_ = Outcome::Done;
}

void MarketTrades::Claimed(MarketClaimResult result, KVMRJSON changed) {
  // Bought meanwhile, or gone: nothing moves, and the list that follows shows why.
  if (result == MarketClaimResult::Missing) {
    outcome_ = Outcome::Missing;
  } else if (result == MarketClaimResult::OtherStatus) {
    outcome_ = Outcome::Sold;
  } else {
    Keep(std::move(changed));
  }
}

Routine MarketTrades::ReadPage(std::string filter, std::string after) {
  error_.clear();
  page_ = {};
  const CloudRequest page =
      co_await (after.empty() ? cloud_.GetMarketLots(filter) : cloud_.GetMoreMarketLots(filter, after));
  if (!Succeeded(page)) co_return;
  page_ = page->snapshot;
  outcome_ = Outcome::Done;
}

Routine MarketTrades::ReadMyLots() {
  error_.clear();
  outcome_ = Outcome::Done;
  myLots_.clear();
  MarketRules::DropEmptyKeys(base_);
  // Each read is judged by its own outcome, so that one that fails keeps its key and still counts.
  const std::vector<std::string> keys = base_.mrkt;
  for (int i = 0; i < Count(keys); ++i) {
    const CloudRequest read = co_await cloud_.GetMyMarketLots(keys[i]);
    if (!Succeeded(read)) continue;
    if (!read->snapshot.Exists()) {
      if (i < Count(base_.mrkt) && base_.mrkt[i] == keys[i]) base_.mrkt[i].clear();
    } else if (read->snapshot.key != keys[i]) {
      if (onForeignLot) onForeignLot();
    } else if (std::optional<OnlineMarket> lot = MarketRules::ReadLot(read->snapshot.json)) {
      myLots_.push_back({keys[i], std::move(*lot)});
    }
  }
  MarketRules::DropEmptyKeys(base_);
}

Routine MarketTrades::List(OnlineMarket lot) {
  error_.clear();
  std::optional<KVMRJSON> changed = MarketRules::Publish(base_, lot);
  if (!changed) {
    outcome_ = Outcome::NoGoods;
    co_return;
  }
  // The lot, and the base without the goods and with the lot's key, go in one commit.
  const CloudRequest added = co_await cloud_.AddMarketLot(lot, *changed);
  if (!Succeeded(added)) co_return;
  changed->mrkt.push_back(added->pushID);
  Keep(std::move(*changed));
}

Routine MarketTrades::Buy(std::string lotId, OnlineMarket lot) {
  error_.clear();
  // A base can change under an open panel.
  std::optional<MarketRules::Purchase> purchase = MarketRules::Buy(base_, lot);
  if (!purchase) {
    outcome_ = Outcome::NoPay;
    co_return;
  }
  // The lot and the base change in one commit: a buyer never pays without the goods, nor the other way round.
  const CloudRequest claim =
      co_await cloud_.ClaimMarketLot(lotId, OnlineMarket::kOpen, purchase->claimed, purchase->base);
  if (Succeeded(claim)) Claimed(claim->claimResult, std::move(purchase->base));
}

Routine MarketTrades::Settle(std::string lotId, int expectedStatus, KVMRJSON changed) {
  error_.clear();
  const CloudRequest claim = co_await cloud_.ClaimMarketLot(lotId, expectedStatus, std::nullopt, changed);
  if (Succeeded(claim)) Claimed(claim->claimResult, std::move(changed));
}

Routine MarketTrades::Cancel(std::string lotId, OnlineMarket lot) {
  co_await Settle(lotId, OnlineMarket::kOpen, MarketRules::Cancel(base_, lotId, lot));
}

Routine MarketTrades::Collect(std::string lotId, OnlineMarket lot) {
  co_await Settle(lotId, OnlineMarket::kBought, MarketRules::Collect(base_, lotId, lot));
}

}  // namespace dunmere
