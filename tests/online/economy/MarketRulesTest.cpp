/*
 * Follows a lot through the market's rules: reading it from JSON, listing, publishing, buying,
 * cancelling and collecting. The functions that change a base hand back a changed copy, so the
 * tests can try several deals on one base. They use a plain record, and the real game tables only
 * where prices matter. A lot has an offered side and a wanted side, and either may be a gun,
 * described by type, condition and level, or a counted resource.
 */
#include <gtest/gtest.h>

#include "online/economy/market/MarketRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using namespace MarketRules;
using enum GunType;

OnlineMarket ResourceLot(std::string lot, int cnt, std::string wlot, int wcnt) {
  OnlineMarket market;
  market.lot = std::move(lot);
  market.cnt = cnt;
  market.wlot = std::move(wlot);
  market.wcnt = wcnt;
  return market;
}

OnlineMarket GunWanted(std::string lot, int cnt, GunType wgun, int whp, int wlvl) {
  // A gun isn't counted, so the wanted count is zero, and the condition and level set below are
  // the least the seller accepts.
  OnlineMarket market = ResourceLot(std::move(lot), cnt, "Gun", 0);
  market.wgun = wgun;
  market.whp = whp;
  market.wlvl = wlvl;
  return market;
}

TEST(MarketRules, ListOnlyLotsThatParseAndAreInRange) {
  const std::string good = R"("lot":"Bullets","gun":0,"cnt":50,"hp":0,"lvl":0,"wlot":"Gun","wgun":3,"wcnt":0,)";
  const struct {
    std::string json;
    bool isListed;
    // A level above the range, such as 11 or 12, is read as 0 and the lot is kept, while a
    // negative one drops it. An offered gun may be broken, with -1, but a wanted one may not. An
    // unknown name such as Banana is still listed, since buying is what refuses it. The wanted
    // count 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    int lvl = 0, wlvl = 0;
  } cases[] = {
      {"{\"stts\":0," + good + R"("whp":40,"wlvl":2})", true, 0, 2},
      {"{\"stts\":1," + good + R"("whp":40,"wlvl":12})", true, 0, 0},
      {R"({"stts":0,"lot":"Gun","gun":53,"cnt":0,"hp":-1,"lvl":11,"wlot":"Food","wcnt":1000})", true, 0, 0},
      {R"({"stts":0,"lot":"Banana","cnt":7,"wlot":"Food","wcnt":5})", true},
      {"{\"stts\":2," + good + R"("whp":40,"wlvl":0})", false},
      {"{\"stts\":0," + good + R"("whp":-1,"wlvl":0})", false},
      {"{\"stts\":0," + good + R"("whp":40,"wlvl":-1})", false},
      {"{\"stts\":0," + good + R"("whp":"40","wlvl":0})", false},
      {"{\"stts\":0," + good + R"("whp":40.5,"wlvl":0})", false},
      {R"({"lot":"Bullets","cnt":-5,"wlot":"Food","wcnt":5})", false},
      {R"({"lot":"Bullets","cnt":0,"wlot":"Food","wcnt":5})", false},
      {R"({"lot":"Bullets","cnt":30001,"wlot":"Food","wcnt":5})", false},
      {R"({"lot":"Bullets","cnt":5,"wlot":"Food","wcnt":1001})", false},
      {R"({"lot":"Bullets","cnt":5,"wlot":"Food","wcnt":-1})", false},
      {R"({"lot":"Bullets","cnt":5,"wlot":"Food","wcnt":4294967297})", false},
      {R"({"lot":"Gun","gun":54,"wlot":"Food","wcnt":5})", false},
      {R"({"lot":"Gun","gun":1,"cnt":3,"wlot":"Food","wcnt":5})", false},
      {R"({"lot":"Gun","gun":1,"hp":101,"wlot":"Food","wcnt":5})", false},
      {R"({"lot":5,"cnt":5,"wlot":"Food","wcnt":5})", false},
      {R"(["lot"])", false},
      {"not json", false},
  };
  for (const auto& c : cases) {
    const std::optional<OnlineMarket> lot = ReadLot(c.json);
    EXPECT_EQ(lot.has_value(), c.isListed) << c.json;
    if (lot) EXPECT_EQ(std::pair(lot->lvl, lot->wlvl), std::pair(c.lvl, c.wlvl)) << c.json;
  }
}

TEST(MarketRules, PayWithTheLeastGunThatIsGoodEnough) {
  const struct {
    std::vector<OnlineGuns> guns;
    // An index into guns. A lower level is given up first, then a lower condition, and of two
    // equal guns the later one. A gun with an owner, of another type, or below the wanted
    // condition or level doesn't count: 29 fails where 30 is asked and 30 itself is enough.
    std::optional<int> paid;
  } cases[] = {
      {{{Glock, "", 50, 2}, {Glock, "", 50, 1}}, 1},
      {{{Glock, "", 60, 1}, {Glock, "", 40, 1}, {Glock, "", 80, 1}}, 1},
      {{{Glock, "", 40, 1}, {Glock, "", 40, 1}}, 1},
      {{{Glock, "ann", 50, 1}, {Colt, "", 50, 1}, {Glock, "", 29, 1}, {Glock, "", 90, 0}}, std::nullopt},
      {{{Glock, "", 30, 1}, {Glock, "", -1, 3}}, 0},
  };
  const OnlineMarket lot = GunWanted("Food", 10, Glock, 30, 1);
  for (const auto& c : cases) {
    KVMRJSON base;
    base.guns = c.guns;
    EXPECT_EQ(PaymentGun(base, lot), c.paid) << "case " << &c - cases;
    EXPECT_EQ(CanBuyLot(base, lot), c.paid.has_value()) << "case " << &c - cases;
  }
}

TEST(MarketRules, BuyOnlyWhatIsPaidForAndExists) {
  KVMRJSON base;
  base.food = 10;
  const struct {
    OnlineMarket lot;
    bool canBuy;
  } cases[] = {
      {ResourceLot("Bullets", 5, "Food", 10), true},    {ResourceLot("Bullets", 5, "Food", 11), false},
      {ResourceLot("Banana", 5, "Food", 1), false},     {ResourceLot("Bullets", 5, "Banana", 0), false},
      {ResourceLot("Bullets", 5, "Tickets", 0), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanBuyLot(base, c.lot), c.canBuy) << "case " << &c - cases;
    // Buy has to refuse whatever CanBuyLot refuses. It leaves base alone, so the ten units of food
    // are there for each case.
    EXPECT_EQ(Buy(base, c.lot).has_value(), c.canBuy) << "case " << &c - cases;
  }
}

TEST(MarketRules, APurchaseSwapsTheGoodsAndTellsTheSellerWhichGunWasPaid) {
  KVMRJSON base;
  base.food = 10;
  base.guns = {{Glock, "", 80, 3}, {AK47, "", 100, 0}, {Glock, "", 35, 2}};
  OnlineMarket lot = GunWanted("Food", 25, Glock, 30, 1);
  const std::optional<Purchase> purchase = Buy(base, lot);
  ASSERT_TRUE(purchase);
  EXPECT_EQ(purchase->claimed.stts, OnlineMarket::kBought);
  // The lot asked for 30 and level 1 but got the gun with 35 and level 2. Those figures are
  // written into the claimed lot, so the seller can be given the gun that was really paid.
  EXPECT_EQ(std::pair(purchase->claimed.whp, purchase->claimed.wlvl), std::pair(35, 2));
  // The base had 10 and the lot brings 25.
  EXPECT_EQ(purchase->base.food, 35);
  EXPECT_EQ(purchase->base.guns, (std::vector<OnlineGuns>{{Glock, "", 80, 3}, {AK47, "", 100, 0}}));

  lot = ResourceLot("Gun", 0, "Food", 10);
  lot.gun = Bat;
  // A broken gun can change hands and arrives still broken, with its level kept.
  lot.hp = -1;
  lot.lvl = 4;
  const std::optional<Purchase> gun = Buy(base, lot);
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->base.food, 0);
  EXPECT_EQ(gun->base.guns.back(), (OnlineGuns{Bat, "", -1, 4}));
  EXPECT_EQ(base.food, 10) << "the live base is left alone";
}

TEST(MarketRules, ListNeitherBoughtNorOwnLotsAndSkipOnlyTheLotThatClosedTheLastPage) {
  KVMRJSON base;
  base.mrkt = {"k3"};
  OnlineMarket open = ResourceLot("Food", 1, "Wood", 1);
  OnlineMarket bought = open;
  bought.stts = OnlineMarket::kBought;
  // The page comes with the oldest key first and is listed newest first. k2 drops out as bought
  // and k3 because the base holds its key.
  const std::vector<Keyed<OnlineMarket>> page = {{"k1", open}, {"k2", bought}, {"k3", open}, {"k4", open}};
  const auto keys = [](const std::vector<Keyed<OnlineMarket>>& lots) {
    std::vector<std::string> listed;
    for (const auto& lot : lots) listed.push_back(lot.key);
    return listed;
  };
  EXPECT_EQ(keys(Listed(page, base)), (std::vector<std::string>{"k4", "k1"}));
  // The key that closed the last page comes again at the start of this one, so it is left out once
  // it is found.
  EXPECT_EQ(keys(Listed(page, base, "k4")), (std::vector<std::string>{"k1"}));
  // The lot that closed the page before has gone, so this page's newest is a lot not yet seen.
  EXPECT_EQ(keys(Listed(page, base, "k5")), (std::vector<std::string>{"k4", "k1"}));
}

TEST(MarketRules, CancelAndCollectPayOutTheRightSideAndForgetTheKey) {
  KVMRJSON base;
  base.mrkt = {"a", "b", "a"};
  base.wood = 5;
  OnlineMarket lot = GunWanted("Wood", 40, Colt, 55, 12);
  KVMRJSON cancelled = Cancel(base, "a", lot);
  // Only the first of two equal keys is removed, so one more "a" stays behind.
  EXPECT_EQ(cancelled.mrkt, (std::vector<std::string>{"b", "a"}));
  // Cancelling gives back the offered side: 5 + 40 wood and no gun.
  EXPECT_EQ(cancelled.wood, 45);
  EXPECT_TRUE(cancelled.guns.empty());

  KVMRJSON collected = Collect(base, "b", lot);
  EXPECT_EQ(collected.mrkt, (std::vector<std::string>{"a", "a"}));
  EXPECT_EQ(collected.wood, 5);
  // Collecting pays the wanted side, so the wood stays at 5 and the Colt arrives. Its level of 12
  // is out of range and becomes 0, as it does when a lot is read.
  EXPECT_EQ(collected.guns, (std::vector<OnlineGuns>{{Colt, "", 55, 0}}));

  collected = Collect(base, "b", ResourceLot("Gun", 0, "Metal", 30));
  EXPECT_EQ(collected.mtl, 30);
  EXPECT_TRUE(collected.guns.empty());
}

TEST(MarketRules, OfferOnlyTheGunsInStorageAndTheResourcesHeld) {
  KVMRJSON base;
  base.blts = 40;
  base.guns = {{Colt, "ann", 70, 1}, {Colt, "", 70, 1}, {AK47, "", 20, 3}};
  const struct {
    const char* name;
    // Guns with an owner aren't in storage, so two of three can be offered. A name that isn't a
    // tradable resource gives 0 instead of failing.
    int offerable;
  } cases[] = {{"Gun", 2}, {"Bullets", 40}, {"Food", 0}, {"Money", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(Offerable(base, c.name), c.offerable) << c.name;
}

TEST(MarketRules, PublishingTakesTheOfferedGoodsOnce) {
  KVMRJSON base;
  base.blts = 100;
  base.guns = {{Colt, "ann", 70, 1}, {Colt, "", 70, 1}, {Colt, "", 70, 1}};
  OnlineMarket lot = ResourceLot("Gun", 0, "Food", 5);
  lot.gun = Colt;
  lot.hp = 70;
  lot.lvl = 1;
  lot.wlvl = 14;
  std::optional<KVMRJSON> published = Publish(base, lot);
  ASSERT_TRUE(published);
  // One of the two equal Colts in storage goes and the other stays. The one Ann holds isn't
  // touched, although it matches too.
  EXPECT_EQ(published->guns, (std::vector<OnlineGuns>{{Colt, "ann", 70, 1}, {Colt, "", 70, 1}}));
  // Publish takes the lot by reference and tidies it, so an out-of-range wanted level is 0 before
  // the lot is sent out.
  EXPECT_EQ(lot.wlvl, 0);

  lot.lvl = 2;
  EXPECT_FALSE(Publish(base, lot)) << "no such gun in storage";
  lot = ResourceLot("Bullets", 100, "Food", 5);
  // The whole stock may be offered, but not one more, as the next case shows. The base still has
  // its 100, because Publish works on a copy.
  EXPECT_EQ(Publish(base, lot)->blts, 0);
  lot.cnt = 101;
  EXPECT_FALSE(Publish(base, lot));
}

TEST(MarketRules, ABaseHasRoomForFiveLotsOfItsOwn) {
  // With four lots there is room for a fifth. Six is more than the rules let through, and it must
  // be refused as well, not just the exact limit.
  for (const int held : {0, 4, 5, 6}) {
    KVMRJSON base;
    base.blts = 100;
    base.mrkt.assign(held, "lot");
    OnlineMarket lot = ResourceLot("Bullets", 10, "Food", 5);
    const bool hasRoom = held < kMaxOwnLots;
    EXPECT_EQ(CanAddLot(base), hasRoom) << held;
    EXPECT_EQ(Publish(base, lot).has_value(), hasRoom) << held;
  }
}

TEST(MarketRules, BindTheOfferedCountToTheValueOfWhatIsWanted) {
  const GunsData& guns = RealTables().gunsData;
  const struct {
    OnlineMarket lot;
    int held;
    int exchange;
    // Min, max and starting value. The range runs from a third of the fair exchange, rounded down,
    // to three times it: 833 gives 277 to 2499. What is held caps all three, so 100 held gives 100
    // for each. The least is 1, since a third of 2 would round down to 0. The last case ends at
    // 30000, just below the count that ReadLot refuses.
    CountRange range;
  } cases[] = {
      {ResourceLot("Bullets", 0, "Details", 10), 5000, 833, {277, 2499, 833}},
      {ResourceLot("Bullets", 0, "Details", 10), 2000, 833, {277, 2000, 833}},
      {ResourceLot("Bullets", 0, "Details", 10), 100, 833, {100, 100, 100}},
      {ResourceLot("Wood", 0, "Wood", 17), 1000, 17, {5, 51, 17}},
      {ResourceLot("Details", 0, "Fuel", 60), 100, 2, {1, 6, 2}},
      {ResourceLot("Details", 0, "Fuel", 1), 100, 1, {1, 3, 1}},
      {ResourceLot("Wood", 0, "Details", 1000), 100000, 10000, {3333, 30000, 10000}},
  };
  for (const auto& c : cases) {
    const int exchange = ExchangeCount(c.lot, guns);
    EXPECT_EQ(exchange, c.exchange) << "case " << &c - cases;
    const CountRange range = OfferedCountRange(exchange, c.held);
    EXPECT_EQ(std::tuple(range.min, range.max, range.value), std::tuple(c.range.min, c.range.max, c.range.value))
        << "case " << &c - cases;
  }
  // A wanted gun is valued at its condition and level.
  const OnlineMarket lot = GunWanted("Bullets", 0, AK47, 100, 1);
  // The gun's price at that condition and level over the price of one bullet says how many bullets
  // make a fair exchange.
  const float value =
      OnlineHelpers::Price(guns[AK47].gunName, false, 100, 1) / OnlineHelpers::Price("Bullets", false, 0, 0);
  EXPECT_EQ(ExchangeCount(lot, guns), RoundToInt(value));
}

}  // namespace
}  // namespace dunmere
