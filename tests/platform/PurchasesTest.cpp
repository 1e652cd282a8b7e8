#include <gtest/gtest.h>

#include "core/Folders.h"
#include "engine/Engine.h"
#include "platform/purchases/PurchaseInbox.h"
#include "platform/purchases/TestPurchases.h"
#include "support/TempFolder.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

/// One run of the game.
struct Shop {
  explicit Shop(const TempFolder& folder, bool isOn = true) : service(canvas, folder / "purchases", isOn) {
    inbox.InitializePurchasing({"apples", "pears"});
  }

  void Buy(const std::string& productId) {
    inbox.BuyProductID(productId, "");
    if (auto* yes = dynamic_cast<ui::Button*>(canvas.Find("PurchaseYes"))) yes->Click();
  }

  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  TestPurchases service;
  PurchaseInbox inbox{service};
};

TEST(PurchasesTest, APurchaseComesBackOnceInEachRunUntilItIsCompleted) {
  const TempFolder folder;
  {
    Shop shop(folder);
    shop.Buy("apples");
    shop.Buy("apples");
    shop.inbox.CompleteOldest();
  }
  {
    Shop shop(folder);
    shop.inbox.InitializePurchasing({"apples", "pears"});
    ASSERT_TRUE(shop.inbox.Oldest());
    EXPECT_EQ(shop.inbox.Oldest()->productId, "apples");
    shop.inbox.CompleteOldest();
    EXPECT_FALSE(shop.inbox.Oldest());
  }
  EXPECT_FALSE(Shop(folder).inbox.Oldest());
}

TEST(PurchasesTest, SellsNothingUnknownAndNothingWhenSwitchedOff) {
  const TempFolder folder;
  for (const auto& [isOn, productId] : {std::pair{true, "plums"}, {false, "apples"}}) {
    Shop shop(folder, isOn);
    shop.Buy(productId);
    EXPECT_FALSE(shop.inbox.Oldest());
  }
}

}  // namespace
}  // namespace dunmere
