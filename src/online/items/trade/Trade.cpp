/*
 * Fills a trader's stock, and values and carries out a barter between it and a base. `Between`
 * makes the rows, the caller sets their counts, `CalculateChange` weighs them and `MakeChange`
 * moves the goods. The rows are a snapshot: `MakeChange` leaves them as they were, so a further
 * trade needs a new `Between`.
 */
#include "online/items/trade/Trade.h"

#include "core/Math.h"
#include "core/NumberText.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

using Rows = std::vector<OnlineTradeItem>;

constexpr float kTraderSpecBonus = 1.1f;

/// The base and the stock keep their counters and guns alike.
template <class Side>
Rows RowsOf(const Side& side) {
  Rows rows;
  // Only for items that have a counter on this side, as the pointer is read at once. Goods at zero
  // get no row.
  const auto addCounted = [&](std::initializer_list<Item> items) {
    for (const Item item : items) {
      if (const int count = *side.Counter(item); count > 0) rows.push_back({Goods::Of(item, count)});
    }
  };
  using enum Item;
  addCounted({Bullets, Food, Water, Wood, Stone, Metal, Medkits, Fuel});
  // Stored guns get a row apiece, since health and level set the price. Those that survivors carry
  // are not for sale.
  for (const OnlineGuns& gun : side.guns) {
    if (gun.InStorage()) rows.push_back({Goods::OfGun(gun.gun, gun.hp, gun.lvl)});
  }
  addCounted({Details, Rprkits});
  return rows;
}

float ValueOf(const Rows& rows, bool isTraders) {
  float value = 0;
  for (const OnlineTradeItem& row : rows) {
    if (row.currentCount == 0) continue;
    const Goods& goods = row.goods;
    const std::string_view name = goods.item == Item::Gun ? OnlineHelpers::GunName(goods.gun.gun) : NameOf(goods.item);
    value += OnlineHelpers::Price(name, isTraders, goods.gun.hp, goods.gun.lvl) * static_cast<float>(row.currentCount);
  }
  return value;
}

template <class Side>
bool Holds(const Side& side, const Rows& rows) {
  // A counted good has at most one row on a side, so the rows can be checked singly, without sums.
  // Goods without a counter pass here and are looked up when they are moved.
  return std::ranges::all_of(rows, [&](const OnlineTradeItem& row) {
    const int* held = side.Counter(row.goods.item);
    return !held || row.currentCount == 0 || row.currentCount <= *held;
  });
}

template <class T>
bool TakeFirst(std::vector<T>& list, const T& wanted) {
  const auto found = std::ranges::find(list, wanted);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// Goods without a counter are guns here, as `RowsOf` gives a base's list nothing else. The base
// gives up the full count, while the stock stops at `kMaxCounter`: were that 100, a stock of 95
// given 10 would hold 100.
void Sell(const OnlineTradeItem& row, KVMRJSON& base, OnlineTrader& stock) {
  if (int* stocked = stock.Counter(row.goods.item)) {
    *base.Counter(row.goods.item) -= row.currentCount;
    *stocked = std::min(*stocked + row.currentCount, kMaxCounter);
  } else if (TakeFirst(base.guns, row.goods.gun)) {
    stock.guns.push_back(row.goods.gun);
  }
}

/// False when the stock no longer has them.
bool TakeFromStock(const Goods& goods, OnlineTrader& stock) {
  if (goods.item == Item::Gun) return TakeFirst(stock.guns, goods.gun);
  if (goods.item == Item::Cards) return TakeFirst(stock.cards, goods.card);
  // Reads the scheme and empties its place in one step, so it can be taken only once.
  if (goods.item == Item::Scheme) return !std::exchange(stock.schm, "").empty();
  *stock.Counter(goods.item) -= goods.count;
  return true;
}

}  // namespace

void DrawStock(OnlineTrader& stock, const StockRanges& ranges, int day, Random& random) {
  const auto draw = [&](const StockRange& range) {
    // The upper end is not reached. With least 2, most 3 and plus 5, day 4 draws from 8 to 16.
    return random.Range(range.least * day, range.most * day + range.plus);
  };
  stock.blts = draw(ranges.bullets);
  for (int* counter : {&stock.food, &stock.wtr}) *counter = draw(ranges.food);
  for (int* counter : {&stock.wood, &stock.stn, &stock.mtl}) *counter = draw(ranges.building);
  stock.meds = draw(ranges.medkits);
}

void AddRareGoods(OnlineTrader& stock, const KVMRJSON& base, const CardData& cardData, const RareGoodsOdds& odds,
                  Random& random) {
  // The kits replace the stock's count, whereas cards are added to its list. The second roll is
  // made only after the first succeeds: odds of 0.5 and 0.2 give two kits one time in ten.
  if (random.Chance(odds.chance)) stock.rpr = random.Chance(odds.secondKitChance) ? 2 : 1;
  if (random.Chance(odds.chance)) {
    stock.cards.push_back(CardData::GetRandomCard(cardData, random));
    if (random.Chance(odds.secondCardChance)) stock.cards.push_back(CardData::GetRandomCard(cardData, random));
  }
  // The roll comes first, so it is spent even when the base has no free slot. The slot test must
  // precede the draw of a slot below.
  if (random.Chance(odds.chance) && OnlineHelpers::HaveSchemeFreeSlot(base.schm)) {
    stock.schm = std::to_string(OnlineHelpers::GetRandomSchemeFreeSlot(base.schm, random));
  }
}

Trade Trade::Between(const KVMRJSON& base, OnlineTrader& stock) {
  Trade trade{RowsOf(base), RowsOf(stock)};
  for (const CardOptions& card : stock.cards) trade.traderList.push_back({Goods::OfCard(card)});
  // Text that is no number, a slot outside the list and a scheme already at the top all end in the
  // same branch. It clears the stock's scheme, so merely opening a trade can change the stock.
  const int slot = ParseInt(stock.schm).value_or(-1);
  if (slot >= 0 && slot < Count(base.schm) && base.schm[slot] != kTopScheme) {
    trade.traderList.push_back({Goods::OfScheme(static_cast<GunType>(slot))});
  } else {
    stock.schm.clear();
  }
  return trade;
}

TradeBalance Trade::CalculateChange(const KVMRJSON& base) const {
  TradeBalance balance{ValueOf(ourList, false), ValueOf(traderList, true)};
  // The bonus raises only the base's side: goods worth 100 count as 110, and so pay for goods
  // worth 105.
  if (OnlineHelpers::HaveSpec(PeopleSpec::Trader, base.ppl)) balance.ours *= kTraderSpecBonus;
  return balance;
}

bool Trade::MakeChange(KVMRJSON& base, OnlineTrader& stock) const {
  // Both sides are checked before either changes. The stock is measured without what is about to
  // be sold to it.
  if (!Holds(base, ourList) || !Holds(stock, traderList)) return false;
  for (const OnlineTradeItem& row : ourList) {
    if (row.currentCount > 0) Sell(row, base, stock);
  }
  for (const OnlineTradeItem& row : traderList) {
    Goods bought = row.goods;
    bought.count = row.currentCount;
    // Only what really left the stock is granted to the base.
    if (bought.count > 0 && TakeFromStock(bought, stock)) Grant(base, bought);
  }
  return true;
}

}  // namespace dunmere
