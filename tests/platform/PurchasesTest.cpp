/*
 * Checks that bought goods wait in an inbox until they are completed, across runs of the game.
 * Each Shop opened on the same folder stands for one run, and closing its block ends that run, so
 * the next one knows only what the folder holds.
 */
#include <gtest/gtest.h>

#include "core/Files.h"
#include "support/TestShop.h"

namespace dunmere {
namespace {

struct Shop : TestShop {
  explicit Shop(const TempFolder& folder, bool isOn = true) : TestShop(folder, {"apples", "pears"}, isOn) {}
};

TEST(PurchasesTest, APurchaseComesBackOnceInEachRunUntilItIsCompleted) {
  const TempFolder folder;
  std::string second;
  {
    Shop shop(folder);
    shop.Buy("apples");
    shop.Buy("apples");
    // Completes the first of two equal purchases; the second stays and must return under the same
    // transaction.
    shop.inbox.CompleteOldest();
    ASSERT_TRUE(shop.inbox.Oldest());
    second = shop.inbox.Oldest()->transaction;
  }
  {
    Shop shop(folder);
    // Initialising again within a run must not deliver the waiting purchase twice, so the arrivals
    // stay at 1.
    shop.inbox.InitializePurchasing({"apples", "pears"});
    ASSERT_TRUE(shop.inbox.Oldest());
    EXPECT_EQ(shop.inbox.Oldest()->productId, "apples");
    EXPECT_EQ(shop.inbox.Oldest()->transaction, second);
    EXPECT_EQ(shop.inbox.Arrivals(), 1);
    shop.inbox.CompleteOldest();
    EXPECT_FALSE(shop.inbox.Oldest());
  }
  EXPECT_FALSE(Shop(folder).inbox.Oldest());
}

TEST(PurchasesTest, PurchasesOfOneProductHaveTransactionsOfTheirOwn) {
  const TempFolder folder;
  // As a file written before there were transactions.
  ASSERT_TRUE(WriteFileAtomic(folder / "purchases", "pears\npears\n"));
  std::string second;
  {
    Shop shop(folder);
    ASSERT_EQ(shop.inbox.Arrivals(), 2);
    const std::string first = shop.inbox.Oldest()->transaction;
    shop.inbox.CompleteOldest();
    // The transaction given to an old entry has to be stored, or the next run could not recognise
    // the purchase.
    second = shop.inbox.Oldest()->transaction;
    EXPECT_NE(second, first);
  }
  Shop shop(folder);
  ASSERT_EQ(shop.inbox.Arrivals(), 1);
  EXPECT_EQ(shop.inbox.Oldest()->transaction, second);
}

TEST(PurchasesTest, SellsNothingUnknownAndNothingWhenSwitchedOff) {
  const TempFolder folder;
  // An unknown product in a shop that is on, then a known one in a shop that is off.
  for (const auto& [isOn, productId] : {std::pair{true, "plums"}, {false, "apples"}}) {
    Shop shop(folder, isOn);
    shop.Buy(productId);
    EXPECT_FALSE(shop.inbox.Oldest());
  }
}

}  // namespace
}  // namespace dunmere
