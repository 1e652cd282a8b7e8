#include "platform/purchases/PurchaseInbox.h"

#include <utility>

namespace dunmere {

void PurchaseInbox::InitializePurchasing(std::vector<std::string> productIds) {
  if (std::exchange(isRegistered_, true)) return;
  service_.Initialize(std::move(productIds), [this](const Purchase& purchase) { paid_.push_back(purchase); });
}

void PurchaseInbox::BuyProductID(const std::string& productId, const std::string& title) {
  if (PriceOf(productId)) service_.Buy(productId, title);
}

void PurchaseInbox::CompleteOldest() {
  service_.Complete(paid_.front());
  paid_.pop_front();
}

}  // namespace dunmere
