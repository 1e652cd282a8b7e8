#pragma once

#include <array>
#include <vector>

#include "data/classic/KVMRXML.h"

// The night's trade: a count of one stock, or a stored gun, for another stock.

namespace dunmere::classic {

/// What the home gives: a stock 0 to 6 (food, water, wood, stone, metal, medkits, bullets) or a gun.
inline constexpr int kStockCount = 7;
inline constexpr int kGiveGun = 7;
inline constexpr std::array<int, 8> kTradeCounts = {5, 10, 20, 30, 50, 100, 200, 500};
/// The text codes of the stocks, then of guns.
inline constexpr std::array<const char*, 8> kTradeCodes = {"eventfood",  "eventwater",   "eventwood",    "eventstone",
                                                           "eventmetal", "eventmedkits", "eventbullets", "eventguns"};

struct TradeOffer {
  int give = 0;   ///< A stock, or `kGiveGun`.
  int which = 0;  ///< An index into `kTradeCounts`, or into the record's guns.
  int want = 0;   ///< A stock.
};

int& StockOf(KVMRXML& record, int stock);
int StockOf(const KVMRXML& record, int stock);

/// The guns in storage, which alone can be traded, as indices into the record's guns: those that people carry stay
/// with them.
std::vector<int> TradableGuns(const KVMRXML& record);
/// How much of the wanted stock the offer brings.
int TradeReturn(const KVMRXML& record, const TradeOffer& offer);
/// The stock covers the offer (a gun lies in storage) and an action is left.
bool CanTrade(const KVMRXML& record, const TradeOffer& offer);
/// Makes the trade; false, changing nothing, when it may not be made.
bool MakeTrade(KVMRXML& record, const TradeOffer& offer);

}  // namespace dunmere::classic
