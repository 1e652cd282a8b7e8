#pragma once

#include <vector>

#include "online/items/trade/OnlineTradeItem.h"

namespace dunmere {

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
