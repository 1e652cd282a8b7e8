#pragma once

#include <vector>

#include "core/Random.h"
#include "data/cards/CardData.h"
#include "online/items/trade/OnlineTradeItem.h"

namespace dunmere {

/// How much of a counted good a trader carries on `day`: from `least * day` up to below `most * day + plus`.
struct StockRange {
  int least = 0;
  int most = 0;
  int plus = 0;
};
/// A trader's everyday goods: food and water alike, and wood, stone and metal alike.
struct StockRanges {
  StockRange bullets;
  StockRange food;
  StockRange building;
  StockRange medkits;
};
/// Fills a stock's everyday counters for `day`, one after another.
void DrawStock(OnlineTrader& stock, const StockRanges& ranges, int day, Random& random);

/// The odds of a trader's rarer goods.
struct RareGoodsOdds {
  float chance = 0;  ///< Of a repair kit, of a card and of a scheme, each.
  float secondKitChance = 0;
  float secondCardChance = 0;
};
/// Adds to a stock the rarer goods, one kind after another: repair kits, cards, and a scheme for a slot that the base
/// has free.
void AddRareGoods(OnlineTrader& stock, const KVMRJSON& base, const CardData& cardData, const RareGoodsOdds& odds,
                  Random& random);

/// What the chosen goods of each side are worth to the trader.
struct TradeBalance {
  bool IsEmpty() const { return ours == 0 && theirs == 0; }
  bool IsAccepted() const { return !IsEmpty() && ours >= theirs; }

  float ours = 0;
  float theirs = 0;
};

/// A barter between a base and any trader's stock.
struct Trade {
  /// Both lists, with nothing chosen. A scheme that the base has mastered is dropped from the stock.
  static Trade Between(const KVMRJSON& base, OnlineTrader& stock);

  TradeBalance CalculateChange(const KVMRJSON& base) const;
  /// Moves the chosen goods both ways, whatever the balance. False, with nothing moved, when a side holds less than
  /// is chosen of it.
  bool MakeChange(KVMRJSON& base, OnlineTrader& stock) const;

  std::vector<OnlineTradeItem> ourList;
  std::vector<OnlineTradeItem> traderList;
};

}  // namespace dunmere
