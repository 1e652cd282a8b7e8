#pragma once

#include <filesystem>

#include "platform/purchases/PurchaseService.h"
#include "ui/Panel.h"

namespace dunmere {

/// A shop that takes no money, and says so. Purchases that are not completed yet are kept in `file`, one to a line:
/// the transaction, a space and the product.
class TestPurchases : public PurchaseService, private ui::Panel {
 public:
  /// One that is switched off sells nothing.
  TestPurchases(ui::Canvas& screen, std::filesystem::path file, bool isOn)
      : Panel(screen, "purchasePanel", ui::Level::Platform), file_(std::move(file)), isOn_(isOn) {}

  void Initialize(std::vector<std::string> productIds, Listener onPaid) override;
  std::optional<std::string> PriceOf(const std::string& productId) const override;
  void Buy(const std::string& productId, const std::string& title) override;
  void Complete(const Purchase& purchase) override;

 private:
  ui::Nodes Layout() override;
  void Pay(std::string productId);
  void Store() const;

  std::filesystem::path file_;
  bool isOn_;
  std::vector<std::string> productIds_;
  Listener onPaid_;
  std::vector<Purchase> open_;
  std::string askedId_;
  std::string askedTitle_;
};

}  // namespace dunmere
