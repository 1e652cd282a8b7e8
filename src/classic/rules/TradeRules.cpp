/*
 * Values a trade and carries it out at the price of one action. The tables of values and fields
 * are both indexed by the stock's number, so their orders must agree. TradeReturn quotes a valid
 * offer even when the home can't cover it; MakeTrade asks CanTrade first and only then changes the
 * record.
 */
#include "classic/rules/TradeRules.h"

#include "classic/rules/ClassicGunRules.h"
#include "core/Math.h"

namespace dunmere::classic {
namespace {

constexpr std::array<float, kStockCount> kStockValues = {0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 0.5f, 0.5f};
constexpr float kGunShare = 0.5f;
constexpr float kTradeBonus = 0.5f;
constexpr float kGunLot = 30;

constexpr std::array<int KVMRXML::*, kStockCount> kStockFields = {&KVMRXML::food,   &KVMRXML::water, &KVMRXML::wood,
                                                                  &KVMRXML::stone,  &KVMRXML::metal, &KVMRXML::medkits,
                                                                  &KVMRXML::bullets};

bool ValidStock(int stock) { return stock >= 0 && stock < kStockCount; }

bool ValidOffer(const KVMRXML& record, const TradeOffer& offer) {
  if (!ValidStock(offer.want)) return false;
  // `which` counts guns or trade sizes depending on `give`, so its upper bound differs.
  if (offer.give == kGiveGun) return offer.which >= 0 && offer.which < Count(record.guns);
  return ValidStock(offer.give) && offer.which >= 0 && offer.which < Count(kTradeCounts);
}

}  // namespace

// `at` throws std::out_of_range for a number outside 0 to 6.
int& StockOf(KVMRXML& record, int stock) { return record.*kStockFields.at(stock); }
int StockOf(const KVMRXML& record, int stock) { return record.*kStockFields.at(stock); }

std::vector<int> TradableGuns(const KVMRXML& record) {
  std::vector<int> stored;
  for (int i = 0; i < Count(record.guns); ++i) {
    if (record.guns[static_cast<std::size_t>(i)].Owner.empty()) stored.push_back(i);
  }
  return stored;
}

int TradeReturn(const KVMRXML& record, const TradeOffer& offer) {
  if (!ValidOffer(record, offer)) return 0;
  const float wanted = kStockValues[offer.want];
  if (offer.give == kGiveGun) {
    const Guns& gun = record.guns[offer.which];
    // A level 2 gun with a trade value of 1 is worth 2 * 1 * 0.5 = 1, and for wood it brings (1 -
    // 0.3 + 0.5) * 30 = 36.
    const float worth = static_cast<float>(gun.Lvl) * ClassicGunOf(gun.Gun).tradeValue * kGunShare;
    return RoundToInt((worth - wanted + kTradeBonus) * kGunLot);
  }
  const auto count = static_cast<float>(kTradeCounts[offer.which]);
  // 10 food for wood bring (0.5 - 0.3 + 0.5) * 10 = 7; 10 wood for food bring 3.
  return RoundToInt((kStockValues[offer.give] - wanted + kTradeBonus) * count);
}

bool CanTrade(const KVMRXML& record, const TradeOffer& offer) {
  if (!ValidOffer(record, offer) || record.actions < 1) return false;
  if (offer.give == kGiveGun) return record.guns[offer.which].Owner.empty();
  return StockOf(record, offer.give) >= kTradeCounts[offer.which];
}

bool MakeTrade(KVMRXML& record, const TradeOffer& offer) {
  if (!CanTrade(record, offer)) return false;
  // Must come before the erase, which moves later guns down so that `which` no longer names this
  // one. Indices from TradableGuns go stale the same way.
  const int brings = TradeReturn(record, offer);
  if (offer.give == kGiveGun) {
    record.guns.erase(record.guns.begin() + offer.which);
  } else {
    StockOf(record, offer.give) -= kTradeCounts[offer.which];
  }
  StockOf(record, offer.want) += brings;
  record.actions -= 1;
  return true;
}

}  // namespace dunmere::classic
