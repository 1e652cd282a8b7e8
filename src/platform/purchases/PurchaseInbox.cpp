/*
 * Queues paid purchases in order of arrival, dropping repeats by transaction, until the oldest is
 * completed and leaves the queue.
 */
#include "platform/purchases/PurchaseInbox.h"

#include <algorithm>
#include <utility>

namespace dunmere {

void PurchaseInbox::InitializePurchasing(std::vector<std::string> productIds) {
  if (std::exchange(isRegistered_, true)) return;
  service_.Initialize(std::move(productIds), [this](const Purchase& purchase) { Receive(purchase); });
}

void PurchaseInbox::Receive(const Purchase& purchase) {
  // A service may tell of one purchase again before it is completed.
  if (std::ranges::count(paid_, purchase.transaction, &Purchase::transaction) != 0) return;
  paid_.push_back(purchase);
  ++arrivals_;
}

void PurchaseInbox::BuyProductID(const std::string& productId, const std::string& title) {
  if (PriceOf(productId)) service_.Buy(productId, title);
}

void PurchaseInbox::CompleteOldest() {
  // The queue must not be empty here, so check Oldest first. The service gets the purchase before
  // pop_front destroys it.
  service_.Complete(paid_.front());
  paid_.pop_front();
}

}  // namespace dunmere
