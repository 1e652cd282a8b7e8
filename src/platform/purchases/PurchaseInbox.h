#pragma once

#include <deque>

#include "platform/purchases/PurchaseService.h"

namespace dunmere {

/// Listens to the purchase service for the whole run, and keeps each purchase until a scene has saved its grant.
class PurchaseInbox {
 public:
  explicit PurchaseInbox(PurchaseService& service) : service_(service) {}

  /// Only the first call of a run registers the products.
  void InitializePurchasing(std::vector<std::string> productIds);
  std::optional<std::string> PriceOf(const std::string& productId) const { return service_.PriceOf(productId); }
  /// Does nothing for a product that has no price.
  void BuyProductID(const std::string& productId, const std::string& title);

  /// Null when nothing waits for its grant.
  const Purchase* Oldest() const { return paid_.empty() ? nullptr : &paid_.front(); }
  /// Only once its grant is saved.
  void CompleteOldest();
  /// Counts the purchases heard of in this run, so a scene can tell that a new one came.
  int Arrivals() const { return arrivals_; }

 private:
  void Receive(const Purchase& purchase);

  PurchaseService& service_;
  bool isRegistered_ = false;
  std::deque<Purchase> paid_;
  int arrivals_ = 0;
};

}  // namespace dunmere
