/*
 * Follows purchases from the shop's inbox into the base and shows that one purchase is granted
 * once. BuyProduct adds the goods and notes the purchase's id in prch. The base is therefore saved
 * before the inbox entry is completed: if the game stops between the two, the saved id turns the
 * repeat away.
 */
#include <gtest/gtest.h>

#include "data/records/RecordJson.h"
#include "online/economy/store/StoreRules.h"
#include "support/TestShop.h"

namespace dunmere {
namespace {

struct Shop : TestShop {
  explicit Shop(const TempFolder& folder) : TestShop(folder, {"kvmr.bullets1000", "kvmr.details10"}) {}
};

/// What the base file or the cloud would give back.
KVMRJSON Stored(const KVMRJSON& base) { return OrFatal(FromJson<KVMRJSON>(ToJson(base))); }

TEST(StoreTest, APurchaseWhoseCompletionIsLostIsNotGrantedAgain) {
  const TempFolder folder;
  KVMRJSON saved;
  {
    Shop shop(folder);
    shop.Buy("kvmr.bullets1000");
    KVMRJSON base;
    ASSERT_TRUE(BuyProduct(base, *shop.inbox.Oldest()));
    saved = Stored(base);
    // The game stops before the purchase is completed.
  }
  // Opened on the same folder, the new shop still holds the uncompleted purchase in its inbox.
  Shop shop(folder);
  KVMRJSON base = saved;
  ASSERT_TRUE(shop.inbox.Oldest());
  EXPECT_FALSE(BuyProduct(base, *shop.inbox.Oldest()));
  EXPECT_EQ(base, saved);

  shop.inbox.CompleteOldest();
  shop.Buy("kvmr.bullets1000");
  shop.Buy("kvmr.details10");
  for (; shop.inbox.Oldest(); shop.inbox.CompleteOldest()) EXPECT_TRUE(BuyProduct(base, *shop.inbox.Oldest()));
  EXPECT_EQ(std::pair(base.blts, base.dtl), std::pair(2000, 10));
}

TEST(StoreTest, AGrantThatCouldNotBeSavedIsTakenBackAndGivenLater) {
  KVMRJSON base;
  base.blts = 7;
  const Purchase purchase{"t1", "kvmr.bullets1000"};
  ASSERT_TRUE(BuyProduct(base, purchase));
  TakeBack(base, purchase);
  // Comparing the whole record shows that the remembered id is gone as well; if it stayed, the
  // next BuyProduct would be refused.
  EXPECT_EQ(base, KVMRJSON{.blts = 7});
  ASSERT_TRUE(BuyProduct(base, purchase));
  EXPECT_EQ(base.blts, 1007);

  // Another product is remembered, and brings nothing.
  EXPECT_TRUE(BuyProduct(base, {"t2", "kvmr.apples"}));
  EXPECT_FALSE(BuyProduct(base, {"t2", "kvmr.apples"}));
  EXPECT_EQ(base.blts, 1007);
}

TEST(StoreTest, ABaseRemembersItsLatestPurchases) {
  KVMRJSON base;
  // The loop runs once more than the list can hold, so the oldest id, "0", drops out and can be
  // granted again.
  for (int i = 0; i <= kGrantedPurchasesKept; ++i) BuyProduct(base, {std::to_string(i), "kvmr.details10"});
  EXPECT_EQ(Count(base.prch), kGrantedPurchasesKept);
  EXPECT_TRUE(BuyProduct(base, {"0", "kvmr.details10"}));
  EXPECT_FALSE(BuyProduct(base, {std::to_string(kGrantedPurchasesKept), "kvmr.details10"}));
  base.prch.insert(base.prch.begin(), "forged");
  // Reading a base back trims an overlong list from the front, so the added id is the one that
  // goes.
  EXPECT_EQ(Stored(base).prch.front(), base.prch[1]);
}

}  // namespace
}  // namespace dunmere
