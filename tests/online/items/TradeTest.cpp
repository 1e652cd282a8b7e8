/*
 * Tests barter between a base and a trader's stock, and the button that sets how much of a row is
 * traded. A trade holds two lists of rows, each with goods and a chosen count. It is built from
 * both sides, the counts are set, and the exchange then either moves everything chosen or nothing.
 */
#include "online/items/trade/Trade.h"

#include <gtest/gtest.h>

#include "online/items/trade/OnlinePlusMinus.h"

namespace dunmere {
namespace {

void ChooseAll(std::vector<OnlineTradeItem>& rows) {
  for (OnlineTradeItem& row : rows) row.currentCount = row.goods.count;
}

TEST(TradeTest, AcceptsWhatIsWorthAtLeastAsMuch) {
  const Goods pistol = Goods::OfGun(GunType::Makarov, 100, 0);
  // The trader specialisation makes 10 bullets enough for 9 wood. Giving something for nothing is
  // accepted, but an empty trade is not, nor is a pistol for its equal.
  const struct {
    Goods given, taken;
    bool hasTrader, isAccepted;
  } cases[] = {
      {Goods::Of(Item::Bullets, 10), Goods::Of(Item::Food, 8), false, true},
      {Goods::Of(Item::Bullets, 10), Goods::Of(Item::Wood, 9), false, false},
      {Goods::Of(Item::Bullets, 10), Goods::Of(Item::Wood, 9), true, true},
      {Goods::Of(Item::Bullets, 1), Goods::Of(Item::Wood, 0), false, true},
      {Goods::Of(Item::Bullets, 0), Goods::Of(Item::Wood, 0), false, false},
      {pistol, pistol, true, false},
      {Goods::OfGun(GunType::Makarov, 100, 1), pistol, false, true},
      {Goods::Of(Item::Food, 52), Goods::OfScheme(GunType::M16), false, false},
      {Goods::Of(Item::Food, 53), Goods::OfCard({}), false, true},
  };
  for (const auto& c : cases) {
    // A fresh base with a single survivor, so that only his specialisation can sway the price.
    KVMRJSON base;
    base.ppl.emplace_back().spec = c.hasTrader ? PeopleSpec::Trader : PeopleSpec::None;
    const Trade trade{{{c.given, c.given.count}}, {{c.taken, c.taken.count}}};
    EXPECT_EQ(trade.CalculateChange(base).IsAccepted(), c.isAccepted) << "case " << &c - cases;
  }
}

TEST(TradeTest, MovesEveryKindOfGoodsAndOnlyWhatIsChosen) {
  // The held and the spare Glock differ only in their owner, which is what keeps the first out of
  // the trade.
  const OnlineGuns held{GunType::Glock, "ada", 80, 0}, spare{GunType::Glock, "", 80, 0}, rifle{GunType::M21, "", 60, 1};
  KVMRJSON base;
  base.food = 30;
  base.guns = {held, spare, spare};
  base.schm[6] = '9';
  OnlineTrader stock;
  stock.dtl = 2;
  stock.guns = {rifle};
  stock.cards.resize(2);
  stock.cards[1].id = "second";
  stock.schm = "6";

  Trade trade = Trade::Between(base, stock);
  // Three rows: the food and the two spare guns. The one Ada holds is not offered.
  ASSERT_EQ(trade.ourList.size(), 3u);
  trade.ourList[0].currentCount = 12;
  trade.ourList[2].currentCount = 1;
  ChooseAll(trade.traderList);
  // The trader's rows are details, rifle, two cards and the scheme, so index 2 is the first card
  // and stays behind.
  trade.traderList[2].currentCount = 0;
  ASSERT_TRUE(trade.MakeChange(base, stock));

  EXPECT_EQ(std::tuple(base.food, stock.food, base.dtl, stock.dtl), std::tuple(18, 12, 2, 0));
  EXPECT_EQ(base.guns, (std::vector{held, spare, rifle}));
  EXPECT_EQ(stock.guns, std::vector{spare});
  ASSERT_EQ(base.cards.free.size(), 1u);
  EXPECT_EQ(base.cards.free[0].id, "second");
  EXPECT_EQ(stock.cards.size(), 1u);
  EXPECT_EQ(base.schm[6], kTopScheme);
  EXPECT_EQ(stock.schm, "");

  stock.schm = "6";
  // The base now has this scheme at its top, so a repeated offer is useless. Building the trade
  // leaves it out of the rows and also strikes it from the stock.
  EXPECT_NE(Trade::Between(base, stock).traderList.back().goods.item, Item::Scheme);
  EXPECT_EQ(stock.schm, "");
}

TEST(TradeTest, MovesNothingWhenASideHasLostItsGoods) {
  KVMRJSON base;
  base.food = base.trdr.wood = 5;
  Trade trade = Trade::Between(base, base.trdr);
  ChooseAll(trade.ourList);
  ChooseAll(trade.traderList);
  // The rows were filled while the trader had 5 wood, so the trade now asks for one more than
  // there is. The food must not move either.
  base.trdr.wood = 4;
  // The trader is part of the base, so one copy covers both sides.
  const KVMRJSON before = base;
  EXPECT_FALSE(trade.MakeChange(base, base.trdr));
  EXPECT_EQ(base, before);
}

TEST(TradeTest, AHeldButtonWaitsThenSpeedsUpAndEndsAtTheLimit) {
  // The row holds 14, which is the limit the button must stop at.
  OnlineTradeItem row{Goods::Of(Item::Wood, 14)};
  const OnlinePlusMinus plus(row, 1, 100);
  // Nothing happens at 0.4 seconds, and each later call makes one step however long the pause.
  // Past three seconds the step is ten, from 2 to 12. Another ten would pass 14, so the rest goes
  // one by one.
  for (const auto& [now, count] :
       {std::pair{100.4f, 0}, {100.6f, 1}, {102.9f, 2}, {103.1f, 12}, {103.2f, 13}, {103.3f, 14}, {103.4f, 14}}) {
    plus.Repeat(now);
    EXPECT_EQ(row.currentCount, count) << now;
  }
}

}  // namespace
}  // namespace dunmere
