/*
 * Plays the online market with several game clients against one test server and checks that goods
 * are neither made nor lost on the way. Players act through Seat scripts, while a separate client,
 * the referee, reads the lots back from the server. The trading tests add up what the stored bases
 * and the lots hold before a trade and compare that sum again after its steps, including steps cut
 * off by a stopped server. The tests on strangers' lots write records straight into storage to try
 * paging, unusual values and the player's own list.
 */
#include <gtest/gtest.h>

#include <map>

#include "Playtest.h"
#include "data/records/RecordJson.h"
#include "online/economy/market/MarketRules.h"
#include "support/GameData.h"
#include "support/Seat.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// What a player's goods come to: resources by item, and guns by type, condition and level.
using Holdings = std::map<std::string, int>;

// An empty optional adds nothing. A gun counts as one piece under a key made of its type,
// condition and level, so two equal guns share a key, and a gun that was worn or upgraded on the
// way would show as a difference. The owner is left out because a trade changes it.
void Add(Holdings& holdings, const std::optional<Goods>& goods) {
  if (!goods) return;
  if (goods->item == Item::Gun) {
    holdings[fmt::format("{}/{}/{}", NameOf(goods->gun.gun), goods->gun.hp, goods->gun.lvl)] += 1;
  } else {
    holdings[std::string(NameOf(goods->item))] += goods->count;
  }
}

/// Players sell to one another at night.
class Market : public testing::Test {
 protected:
  // Selling is open at night, hence isd = false. The guns given here go behind the one gun that
  // the first-run base already has, which is why the tests look for them from index 1.
  static KVMRJSON Night(int bullets, int details, std::vector<OnlineGuns> guns = {}) {
    KVMRJSON base = FirstRunBase();
    base.day = 5;
    base.isd = false;
    base.blts = bullets;
    base.dtl = details;
    for (OnlineGuns& gun : guns) base.guns.push_back(gun);
    return base;
  }

  // This is the server's copy of the base; Seat::Live() is the client's. Comparing the two shows
  // whether a step was really saved.
  KVMRJSON Stored(Seat& seat) { return OrFatal(FromJson<KVMRJSON>(server.Get({"kvmr", seat.UserId()}))); }

  // Requests run in the background, so haveErrors and snapshot mean something only after
  // WaitUntilIdle. One request reads one page, which is enough for the few lots these tests count.
  std::vector<Keyed<OnlineMarket>> Lots() {
    CloudClient& cloud = referee();
    CloudRequest page = cloud.GetMarketLots("");
    cloud.WaitUntilIdle();
    if (page->haveErrors) {
      // The first request after a restart of the server goes out on the old connection.
      page = cloud.GetMarketLots("");
      cloud.WaitUntilIdle();
    }
    EXPECT_FALSE(page->haveErrors);
    return MarketRules::ReadLots(page->snapshot);
  }

  /// All that the stored bases and the lots hold: an open lot holds what it offers, a bought one what was paid.
  Holdings Everything(std::initializer_list<Seat*> seats) {
    Holdings holdings;
    for (Seat* seat : seats) {
      const KVMRJSON base = Stored(*seat);
      for (const char* item : {"Bullets", "Details", "Food"}) {
        // These keys are entered even when the count is zero. Otherwise a good that passed
        // entirely from one owner to another could change the set of keys and make equal sums
        // compare as different.
        holdings[item] += *base.Counter(*MarketRules::MarketItem(item));
      }
      for (const OnlineGuns& gun : base.guns) Add(holdings, Goods::OfGun(gun.gun, gun.hp, gun.lvl));
    }
    for (const auto& [key, lot] : Lots()) {
      // With 900 bullets at Ann's and 25 details at Bob's, publishing leaves 67 bullets in her
      // base and 833 in the lot. After the purchase Bob holds 833 bullets and 15 details, and the
      // lot stands for the 10 details paid. Both sums remain 900 and 25.
      Add(holdings, lot.stts == OnlineMarket::kOpen ? MarketRules::Offered(lot) : MarketRules::Wanted(lot));
    }
    return holdings;
  }

  // Created at first use, with an account and a folder of its own, so reading the market does not
  // touch the session of a player under test. It has no base and therefore adds nothing to the
  // sums.
  CloudClient& referee() {
    if (!referee_) {
      referee_.emplace(server.PointHere(refereeFolder_.Path()), refereeFolder_.Path());
      referee_->Initialize();
      referee_->CreateUser("referee@test", Seat::kPassword);
      referee_->WaitUntilIdle();
    }
    return *referee_;
  }

  // Declared before the referee's folder and client, so it is destroyed after them and the client
  // never outlives its server.
  TestServer server;

 private:
  TempFolder refereeFolder_;
  std::optional<CloudClient> referee_;
};

// Ends with a line break so that more script can be joined to it directly. It enters the scene
// anew, so it suits a player's first visit; later steps tap marketButton themselves.
constexpr const char* kOpenBuy = "enter OnlineHome\nuntil marketButton 5\ntap marketButton\ntap OpenMarketBuy\n";
constexpr const char* kOpenSell = "enter OnlineHome\nuntil marketButton 5\ntap marketButton\ntap OpenMarketSell\n";

/// Ann offers 833 bullets for 10 details through the wizard, from the sell panel.
constexpr const char* kOfferBullets = R"(expect get mylotsCount == {"text":"0/5"}
    tap marketAddLotButton
    expect get marketAddlotTitle == {"text":"WHAT DO YOU WANT FOR IT?"}
    tap Details
    tap MarketAddLot
    slide marketAddlotSlider 10
    tap MarketAddLot
    tap Bullets
    tap MarketAddLot
    expect get marketPrice == {"text":"A fair price: 833"}
    expect get marketAddlotCount == {"text":"833"}
    expect audit == [])";

// Follows one lot through its whole life: published by Ann, bought by Bob, found sold when Ann
// tries to withdraw it, and collected. The sum of goods is checked while the lot is bought but not
// yet collected, and again when it has gone.
TEST_F(Market, PublishBuyAndCollectMoveTheGoodsExactlyOnce) {
  Seat ann(server, "ann", Night(900, 0));
  Seat bob(server, "bob", Night(0, 25));
  const Holdings before = Everything({&ann, &bob});

  // The offer stops one tap short of publishing, so the finished wizard can be examined first; the
  // next tap on MarketAddLot sends it.
  ASSERT_TRUE(ann.Play(std::string(kOpenSell) + kOfferBullets));
  ann.Shot("wizard");
  ASSERT_TRUE(ann.Play(R"(tap MarketAddLot
                          expect get marketPanel == {"visible":true}
                          expect record /blts == 67
                          tap OpenMarketSell
                          expect get mylotsCount == {"text":"1/5"}
                          expect get cancelLot == {"visible":true}
                          expect get completeLot == {"visible":false}
                          expect audit == [])"));
  EXPECT_EQ(Stored(ann).blts, 67) << "the base went with the lot";
  // mrkt holds the keys of the player's own lots. The stored list has to match the live one, or
  // Ann would lose sight of the lot the next time her base is loaded.
  EXPECT_EQ(Stored(ann).mrkt, ann.Live().mrkt);
  ann.Shot("own_open");

  // The buyer sees the offer from the other side: buyCount is what he receives and sellCount what
  // he pays.
  ASSERT_TRUE(bob.Play(std::string(kOpenBuy) + R"(expect get buyCount == {"text":"833"}
                          expect get sellCount == {"text":"10"}
                          expect get marketmoreButton == {"visible":false}
                          expect audit == [])"));
  bob.Shot("buy");
  // Bob pays 10 of his 25 details, which leaves 15. The bought lot stays on his open page, so its
  // button must go dead to prevent a second purchase.
  ASSERT_TRUE(bob.Play(R"(tap buyButton
                          expect get warningText == {"text":"It's a deal! The goods are at your base."}
                          tap WarningClose
                          expect get buyButton == {"enabled":false}
                          expect record == {"blts":833,"dtl":15})"));
  EXPECT_EQ(Stored(bob).blts, 833);
  EXPECT_EQ(Everything({&ann, &bob}), before);

  // Ann's list still shows the lot open: withdrawing it now pays nothing back, and shows it bought.
  ASSERT_TRUE(ann.Play(R"(tap cancelLot
                          expect get completeLot == {"visible":true}
                          expect get cancelLot == {"visible":false}
                          expect record /blts == 67
                          expect audit == [])"));
  ann.Shot("own_bought");
  // Collecting pays out the 10 details and removes both the lot from the market and its key from
  // the base, which frees the place among the five.
  ASSERT_TRUE(ann.Play(R"(tap completeLot
                          expect record == {"blts":67,"dtl":10,"mrkt":[]}
                          expect get mylotsCount == {"text":"0/5"}
                          expect get mnomylots == {"visible":true})"));
  EXPECT_TRUE(Lots().empty());
  EXPECT_EQ(Stored(ann).dtl, 10);
  EXPECT_EQ(Everything({&ann, &bob}), before);
}

TEST_F(Market, OfTwoBuyersOneWinsAndTheSellerGetsTheGunThatWasPaid) {
  using enum GunType;
  Seat ann(server, "ann", Night(0, 0, {{Colt, "", 90, 2}}));
  // The lot asks for level 1 and condition 50 at least. The gun of condition 20 fails despite its
  // level, and of the three others the one of condition 60 and level 1 is the least good, so that
  // is the price paid.
  Seat bob(server, "bob", Night(0, 0, {{AK47, "", 70, 3}, {AK47, "", 100, 1}, {AK47, "", 60, 1}, {AK47, "", 20, 5}}));
  // Cid's gun would meet the price too, so only the lost race can keep him from buying.
  Seat cid(server, "cid", Night(0, 0, {{AK47, "", 100, 4}}));
  const Holdings before = Everything({&ann, &bob, &cid});

  ASSERT_TRUE(ann.Play(std::string(kOpenSell) + R"(tap marketAddLotButton
                          tap Gun
                          tap MarketAddLot
                          choose marketwgunDrop 0
                          slide marketwgunLvlSlider 1
                          slide marketwgunHPSlider 50
                          expect get marketwgunLvlCount == {"text":"Level at least <color=blue>+1</color>"}
                          expect get marketwgunHPCount == {"text":"Condition at least <color=#CF7100>50%</color>"}
                          expect audit == [])"));
  ann.Shot("wizard_gun");
  ASSERT_TRUE(ann.Play(R"(tap MarketAddLot
                          tap Gun
                          tap MarketAddLot
                          expect get marketPrice == {"visible":false}
                          expect audit == []
                          tap MarketAddLot)"));
  // The rest of the test trades this one lot, so there is no point in going on without it.
  ASSERT_EQ(Lots().size(), 1U);

  // Both buyers load the page before either buys. The second one then acts on a list that still
  // shows the lot open.
  for (Seat* buyer : {&bob, &cid}) {
    ASSERT_TRUE(buyer->Play(kOpenBuy));
  }
  ASSERT_TRUE(
      bob.Play("tap buyButton\nexpect get warningText == {\"text\":\"It's a deal! The goods are at your base.\"}"));
  ASSERT_TRUE(cid.Play(R"(tap buyButton
                          expect get warningText == {"text":"Too late: another player has bought this lot."}
                          expect record /guns/1 == {"gun":0,"own":"","hp":100,"lvl":4})"));
  EXPECT_EQ(cid.Live().guns.size(), 2U);
  // The gun of the first-run base is skipped. The paid gun has left its place, the others keep
  // their order, and the Colt comes last with its condition and level unchanged.
  const std::vector<OnlineGuns> after = {{AK47, "", 70, 3}, {AK47, "", 100, 1}, {AK47, "", 20, 5}, {Colt, "", 90, 2}};
  EXPECT_EQ(std::vector(bob.Live().guns.begin() + 1, bob.Live().guns.end()), after)
      << "the least gun good enough was paid";
  EXPECT_EQ(Everything({&ann, &bob, &cid}), before);

  ASSERT_TRUE(ann.Play("tap OpenMarketSell\ntap completeLot"));
  // Ann gets the very gun Bob gave, condition 60, and not one of the condition 50 that she had
  // asked for as a minimum.
  EXPECT_EQ(ann.Live().guns.back(), (OnlineGuns{AK47, "", 60, 1}));
  EXPECT_EQ(Everything({&ann, &bob, &cid}), before);
}

// Stops the server just before the deciding tap of publishing, buying, cancelling and collecting.
// The step is then repeated with the server back, which shows that the failed try left nothing
// behind that blocks it.
TEST_F(Market, ACutConnectionAtAnyStepMakesAndLosesNothing) {
  Seat ann(server, "ann", Night(900, 0));
  Seat bob(server, "bob", Night(0, 25));
  const Holdings before = Everything({&ann, &bob});
  // Copies the live record, stops the server, makes the tap and waits until the game reports the
  // lost connection. Only then does the server return, so the tap cannot succeed late. ComeBack
  // leaves the player outside the market, which is why the following scripts open it again.
  const auto cut = [&](Seat& seat, std::string_view step) {
    const KVMRJSON live = seat.Live();
    server.Stop();
    EXPECT_TRUE(seat.Play(step));
    EXPECT_TRUE(seat.Play("until lostConnectPanel 15"));
    EXPECT_EQ(seat.Live(), live) << "the live record changes only with the commit";
    server.Restart();
    seat.ComeBack();
    EXPECT_EQ(Everything({&ann, &bob}), before);
  };

  // Publishing.
  ASSERT_TRUE(ann.Play(std::string(kOpenSell) + kOfferBullets));
  cut(ann, "tap MarketAddLot");
  EXPECT_TRUE(Lots().empty());
  EXPECT_EQ(ann.Live().blts, 900);
  // kOfferBullets has no line break at its end, so one is needed before the next command.
  ASSERT_TRUE(ann.Play(std::string("tap marketButton\ntap OpenMarketSell\n") + kOfferBullets + "\ntap MarketAddLot"));
  // A second lot, paid for in wood, is made of the bullets still left. With two lots on the market
  // the next steps also show that a tap reaches the right one.
  ASSERT_TRUE(ann.Play(R"(tap OpenMarketSell
                          tap marketAddLotButton
                          tap Wood
                          tap MarketAddLot
                          tap MarketAddLot
                          tap Bullets
                          tap MarketAddLot
                          tap MarketAddLot)"));
  ASSERT_EQ(Lots().size(), 2U);

  // Buying the lot of bullets.
  ASSERT_TRUE(bob.Play(kOpenBuy));
  // Numbers after # count from zero and the newest lot comes first, so the older lot of bullets is
  // #1.
  ASSERT_TRUE(bob.Play("expect get sellCount#1 == {\"text\":\"10\"}"));
  cut(bob, "tap buyButton#1");
  ASSERT_TRUE(bob.Play(R"(tap marketButton
                          tap OpenMarketBuy
                          expect get sellCount#1 == {"text":"10"}
                          tap buyButton#1
                          tap WarningClose
                          expect record /blts == 833)"));

  // Cancelling the lot of wood, and collecting the details.
  ASSERT_TRUE(ann.Play("tap OpenMarketSell\nexpect get mylotsCount == {\"text\":\"2/5\"}"));
  cut(ann, "tap cancelLot");
  ASSERT_TRUE(ann.Play("tap marketButton\ntap OpenMarketSell"));
  cut(ann, "tap completeLot");
  // Both cut steps left their lots in place, so one cancel and one collect now bring the list from
  // two to none.
  ASSERT_TRUE(ann.Play(R"(tap marketButton
                          tap OpenMarketSell
                          tap cancelLot
                          tap completeLot
                          expect get mylotsCount == {"text":"0/5"})"));
  EXPECT_TRUE(Lots().empty());
  // With the market empty, the whole sum has to lie in the two bases.
  EXPECT_EQ(Everything({&ann, &bob}), before);
  EXPECT_EQ(Stored(ann).dtl, 10);
  EXPECT_EQ(Stored(bob).dtl, 15);
}

// The server holds the finished purchase while Bob's client still believes it failed. After a
// restart the client must take over the stored base; keeping its old one would give him the
// details back and lose the bullets.
TEST_F(Market, ACommitWhoseAnswerWasLostLeavesNoStaleBaseBehind) {
  Seat ann(server, "ann", Night(900, 0));
  Seat bob(server, "bob", Night(0, 25));
  const Holdings before = Everything({&ann, &bob});
  ASSERT_TRUE(ann.Play(std::string(kOpenSell) + kOfferBullets + "\ntap MarketAddLot"));
  ASSERT_TRUE(bob.Play(kOpenBuy));
  const Keyed<OnlineMarket> lot = Lots().at(0);
  // Works out the purchase with the game's own rules: purchase->claimed is the lot as bought and
  // purchase->base is Bob's base after paying.
  const std::optional<MarketRules::Purchase> purchase = MarketRules::Buy(bob.Live(), lot.record);
  ASSERT_TRUE(purchase);

  server.Stop();
  ASSERT_TRUE(bob.Play("tap buyButton\nuntil lostConnectPanel 15"));
  // As if the commit had arrived and only its answer had been lost.
  server.Restart();
  // The lot and the base are written together by hand because a purchase changes both; one without
  // the other would upset the sum.
  server.Put({"market", lot.key}, ToJson(purchase->claimed));
  server.Put({"kvmr", bob.UserId()}, ToJson(purchase->base));
  ASSERT_TRUE(bob.Play("restart"));
  bob.SignIn();
  ASSERT_TRUE(bob.Play("enter OnlineHome\nuntil marketButton 5\nexpect record == {\"blts\":833,\"dtl\":15}"));
  EXPECT_EQ(Everything({&ann, &bob}), before);
}

/// Lots of a player who is not in the game: a hostile or broken record is planted past the access rules.
class StrangersMarket : public Market {
 protected:
  void Plant(const std::string& key, const std::string& json) { server.Put({"market", key}, json); }

  // Builds a lot of food as JSON. The doubled braces are fmt's way to write a single one, and
  // `wanted` is pasted in as it stands, so it must name both wlot and wcnt without braces around
  // them. A status of 0 is open and 1 is bought.
  static std::string Lot(int stts, int cnt, const std::string& wanted = R"("wlot":"Details","wcnt":1)") {
    return fmt::format(R"({{"stts":{},"lot":"Food","gun":0,"cnt":{},"hp":0,"lvl":0,{},"wgun":0,"whp":0,"wlvl":0}})",
                       stts, cnt, wanted);
  }
};

TEST_F(StrangersMarket, PagesLeadOnAndDropNoLotUnseen) {
  // The count is the key's number plus one, so a count on the screen tells which lot it is: k34
  // shows 35. Lots are listed from the highest key down.
  for (int i = 0; i < 35; ++i) Plant(fmt::format("k{:02}", i), Lot(i == 30 ? 1 : 0, i + 1));
  Seat bob(server, "bob", Night(0, 5));
  // The first page takes 30 lots, k34 to k05. The bought k30 is not shown, which leaves 29 items,
  // numbered 0 to 28.
  ASSERT_TRUE(bob.Play(std::string(kOpenBuy) + R"(expect get buyCount == {"text":"35"}
                          expect get marketItem#28 == {"visible":true}
                          expect get marketItem#29 == {"visible":false}
                          expect get marketmoreButton == {"visible":true})"));
  // The lot that closed the first page goes before the next one is read.
  server.OpenStorage()->Remove({"market", "k05"});
  // The next page must start below k05 even though that lot no longer exists. The 29 items already
  // shown stay, k04 follows as #29 with a count of 5, and k00 ends the list as #33 with a count of
  // 1.
  ASSERT_TRUE(bob.Play(R"(tap marketmoreButton
                          expect get buyCount#29 == {"text":"5"}
                          expect get buyCount#33 == {"text":"1"}
                          expect get marketItem#34 == {"visible":false}
                          expect get marketmoreButton == {"visible":false}
                          expect audit == [])"));
}

TEST_F(StrangersMarket, APageOfBoughtLotsStillLeadsOnToOlderOnes) {
  // Only k00 is open, and the 30 newer lots fill the first page completely. If the button for more
  // depended on the items shown, the player could never reach k00.
  for (int i = 0; i < 31; ++i) Plant(fmt::format("k{:02}", i), Lot(i == 0 ? 0 : 1, i + 1));
  Seat bob(server, "bob", Night(0, 5));
  ASSERT_TRUE(bob.Play(std::string(kOpenBuy) + R"(expect get marketItem == {"visible":false}
      expect get marketbuyEmpty == {"text":"None of the newest lots is open to you. Older ones follow below."}
      tap marketmoreButton
      expect get buyCount == {"text":"1"}
      expect get marketItem#1 == {"visible":false}
      expect get marketbuyEmpty == {"visible":false}
      expect get marketmoreButton == {"visible":false})"));
}

TEST_F(StrangersMarket, ListNoLotOutOfRangeAndSellNoneThatGivesNothing) {
  // A count below zero keeps the lot off the list.
  Plant("k1", Lot(0, -50));
  // So does a gun number that stands for no gun.
  Plant("k2", R"({"stts":0,"lot":"Gun","gun":77,"cnt":0,"hp":50,"lvl":0,"wlot":"Food","wcnt":1})");
  // This one is listed but cannot be bought, although Bob has the one detail it costs.
  Plant("k3", R"({"stts":0,"lot":"Crowbar","gun":0,"cnt":3,"hp":0,"lvl":0,"wlot":"Details","wcnt":1})");
  // Condition and level lie outside their range, yet the lot is listed, with its condition shown
  // as 0%, and can be bought.
  Plant("k4", R"({"stts":0,"lot":"Gun","gun":1,"cnt":0,"hp":-1,"lvl":12,"wlot":"Details","wcnt":1})");
  // Bob has 5 details and this costs 6, so it is listed with a dead button. With the highest key
  // it stands first, followed by k4 and k3.
  Plant("k5", Lot(0, 8, R"("wlot":"Details","wcnt":6)"));
  Seat bob(server, "bob", Night(0, 5));
  ASSERT_TRUE(bob.Play(std::string(kOpenBuy) + R"play(expect get marketItem#2 == {"visible":true}
                          expect get marketItem#3 == {"visible":false}
                          expect get buyCount == {"text":"8"}
                          expect get buyButton == {"enabled":false}
                          expect get buyCount#1 == {"text":"Desert Eagle (<color=red>0%</color>)"}
                          expect get buyButton#1 == {"enabled":true}
                          expect get buyCount#2 == {"text":"3"}
                          expect get buyButton#2 == {"enabled":false})play"));
  bob.Shot("strangers");
  // Items are numbered anew after filtering. Only k4 can be bought and only k4 is a gun, so either
  // filter moves it to the first place.
  ASSERT_TRUE(bob.Play(R"play(tap onlyCanBuyToggle
                          expect get marketItem#1 == {"visible":false}
                          expect get buyCount == {"text":"Desert Eagle (<color=red>0%</color>)"}
                          tap onlyCanBuyToggle
                          expect get marketItem#2 == {"visible":true}
                          tap OpenMarketFilter
                          tap Gun
                          tap CloseMarketFilter
                          expect get buyCount == {"text":"Desert Eagle (<color=red>0%</color>)"}
                          expect get marketItem#1 == {"visible":false}
                          expect get marketfilterText == {"text":"WEAPON"}
                          expect audit == [])play"));
}

TEST_F(StrangersMarket, OwnLotsCountTheKeysAndForgetThoseThatHaveGone) {
  KVMRJSON base = Night(0, 0);
  // Six entries, of which the empty one and "gone" lead to no lot. Opening the panel drops those
  // two from the record and counts the other four.
  base.mrkt = {"a1", "", "a2", "gone", "a3", "a4"};
  Seat ann(server, "ann", base);
  for (const char* key : {"a1", "a2", "a3"}) Plant(key, Lot(0, 4));
  Plant("a4", Lot(1, 4));
  ASSERT_TRUE(ann.Play(std::string(kOpenSell) + R"(expect get mylotsCount == {"text":"4/5"}
                          expect get marketMyItem#3 == {"visible":true}
                          expect get completeLot == {"visible":true}
                          expect get marketAddLotButton == {"enabled":true}
                          expect record /mrkt == ["a1","a2","a3","a4"]
                          expect audit == [])"));
  // A lot that cannot be read still holds its place among the five.
  Plant("a5", Lot(0, -4));
  // The panel is closed and opened again so that it reads the changed list. The fifth lot has a
  // count below zero and gets no item, but it still brings the count to 5/5 and blocks a new lot.
  ASSERT_TRUE(ann.Play(R"(set {"mrkt":["a1","a2","a3","a4","a5"]}
                          tap CloseMarketSell
                          tap OpenMarketSell
                          expect get mylotsCount == {"text":"5/5"}
                          expect get marketMyItem#4 == {"visible":false}
                          expect get marketAddLotButton == {"enabled":false})"));
}

// The base forgets its lots only once they are off the market; a lot it may not remove is a failure like any other.
TEST_F(StrangersMarket, AGameOverKeepsTheLotsThatItCouldNotTakeOff) {
  KVMRJSON base = FirstRunBase();
  base.day = 5;
  // With no people left, the game is over as soon as the scene opens.
  base.ppl.clear();
  base.mrkt = {"", "gone", "planted"};
  Plant("planted", Lot(0, 4));
  Seat ann(server, "ann", base);
  ASSERT_TRUE(ann.Play("enter OnlineHome\nuntil gameoverPanel 5\nuntil lostConnectPanel 5"));
  // The whole list must survive the failed removal, including the empty key and the one without a
  // lot, and the day must not start over.
  EXPECT_EQ(Stored(ann).mrkt, base.mrkt);
  EXPECT_EQ(Stored(ann).day, 5);
  EXPECT_EQ(Lots().size(), 1U);
}

}  // namespace
}  // namespace dunmere
