#pragma once

#include "core/Folders.h"
#include "engine/Engine.h"
#include "platform/purchases/PurchaseInbox.h"
#include "platform/purchases/TestPurchases.h"
#include "support/TempFolder.h"
#include "ui/Ui.h"

namespace dunmere {

/// The test shop in one run of the game, which ends with the object. It keeps its open purchases in `folder`.
struct TestShop {
  explicit TestShop(const TempFolder& folder, std::vector<std::string> productIds, bool isOn = true)
      : service(canvas, folder / "purchases", isOn) {
    inbox.InitializePurchasing(std::move(productIds));
  }

  /// Says yes to the test purchase's question.
  void Buy(const std::string& productId) {
    inbox.BuyProductID(productId, "");
    if (auto* yes = dynamic_cast<ui::Button*>(canvas.Find("PurchaseYes"))) yes->Click();
  }

  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  TestPurchases service;
  PurchaseInbox inbox{service};
};

}  // namespace dunmere
