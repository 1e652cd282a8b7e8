#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dunmere {

struct Purchase {
  /// Tells two purchases of one product apart. The same in every run, until the purchase is completed.
  std::string transaction;
  std::string productId;
};

/// The device's shop for consumable products.
class PurchaseService {
 public:
  using Listener = std::function<void(const Purchase&)>;

  virtual ~PurchaseService() = default;

  /// The listener hears of each purchase that is paid for, and again in every later run until it is completed.
  virtual void Initialize(std::vector<std::string> productIds, Listener onPaid) = 0;
  /// In the player's language; nothing when the product cannot be bought, or the service is not ready.
  virtual std::optional<std::string> PriceOf(const std::string& productId) const = 0;
  /// `title` is what the player is asked to confirm. A purchase that fails or is cancelled is never heard of.
  virtual void Buy(const std::string& productId, const std::string& title) = 0;
  /// The purchase is consumed, and never heard of again. Only call it once its grant is saved: a completion may be
  /// lost, and then the purchase comes back in the next run.
  virtual void Complete(const Purchase& purchase) = 0;
};

}  // namespace dunmere
