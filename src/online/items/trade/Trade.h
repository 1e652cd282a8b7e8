#pragma once

#include <vector>

#include "core/Random.h"
#include "data/cards/CardData.h"
#include "online/items/trade/OnlineTradeItem.h"

namespace dunmere {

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
