#include <cstdlib>

#include "data/records/RecordJson.h"
#include "online/economy/market/MarketRules.h"
#include "support/GameData.h"

using namespace dunmere;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

/// Saved, it loads back as it is, and holds no negative amount.
void CheckBase(const KVMRJSON& base) {
  Check(FromJson<KVMRJSON>(ToJson(base)) == base);
  for (const Item item : MarketRules::kMarketItems) {
    if (const int* counter = base.Counter(item)) Check(*counter >= 0);
  }
}

KVMRJSON FullBase() {
  KVMRJSON base = LateGameBase(2);
  for (const Item item : AllOf<Item>()) {
    if (int* counter = base.Counter(item)) *counter = kMaxCounter;
  }
  return base;
}

}  // namespace

/// A lot as another player stored it. Whatever `ReadLot` lets in can be priced, bought, and cancelled or collected by
/// its seller (whose lot a buyer rewrites), and each base that comes out is one that the game can save.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::optional<OnlineMarket> lot = MarketRules::ReadLot({data, size});
  if (!lot) return 0;
  const int exchange = MarketRules::ExchangeCount(*lot, RealTables().gunsData);
  Check(exchange >= 1 && exchange <= MarketRules::kMaxExchangeCount);

  static const KVMRJSON kBases[] = {FirstRunBase(), LateGameBase(), FullBase()};
  for (const KVMRJSON& base : kBases) {
    if (MarketRules::CanBuyLot(base, *lot)) {
      const std::optional<MarketRules::Purchase> purchase = MarketRules::Buy(base, *lot);
      Check(purchase.has_value());
      CheckBase(purchase->base);
      Check(MarketRules::ReadLot(ToJson(purchase->claimed)).has_value());
    }
    CheckBase(MarketRules::Cancel(base, "lot", *lot));
    CheckBase(MarketRules::Collect(base, "lot", *lot));
  }
  return 0;
}
