/*
 * Plays the part of a shop, with a dialog for the payment and a text file for its memory. Buy
 * notes the product and opens the dialog; its confirm button leads to Pay, which records the
 * purchase, stores the list and then tells the listener. Complete removes the purchase and stores
 * the list again. Initialize must come first, since it sets the listener that Pay calls.
 */
#include "platform/purchases/TestPurchases.h"

#include <sstream>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Random.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

// Sixteen hex digits padded with zeros, so 255 gives 00000000000000ff. It holds no space, so the
// first space in a stored line ends it.
std::string NewTransaction() { return fmt::format("{:016x}", Random::FreshSeed()); }

}  // namespace

void TestPurchases::Initialize(std::vector<std::string> productIds, Listener onPaid) {
  productIds_ = std::move(productIds);
  onPaid_ = std::move(onPaid);
  std::istringstream lines(ReadFile(file_).value_or(""));
  bool hadNoTransaction = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) {
      // Written before purchases had a transaction of their own.
      hadNoTransaction = true;
      open_.emplace_back(NewTransaction(), line);
    } else {
      open_.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
  }
  // Saves the new transactions before they are announced, so that the next run reads the same
  // ones.
  if (hadNoTransaction) Store();
  for (const Purchase& purchase : open_) onPaid_(purchase);
}

std::optional<std::string> TestPurchases::PriceOf(const std::string& productId) const {
  if (!isOn_ || std::ranges::count(productIds_, productId) == 0) return std::nullopt;
  return Tr("purchasefree");
}

void TestPurchases::Buy(const std::string& productId, const std::string& title) {
  askedId_ = productId;
  askedTitle_ = title;
  Open();
}

void TestPurchases::Pay(std::string productId) {
  Close();
  // A copy rather than a reference, because the listener may call Complete, which erases from
  // open_.
  const Purchase purchase = open_.emplace_back(NewTransaction(), std::move(productId));
  Store();
  onPaid_(purchase);
}

void TestPurchases::Complete(const Purchase& purchase) {
  std::erase_if(open_, [&](const Purchase& open) { return open.transaction == purchase.transaction; });
  Store();
}

void TestPurchases::Store() const {
  std::string lines;
  for (const Purchase& purchase : open_) lines += purchase.transaction + " " + purchase.productId + "\n";
  if (const Result<> written = WriteFileAtomic(file_, lines); !written) Log("{}", written.error());
}

Nodes TestPurchases::Layout() {
  return Dialog("purchasetitle", {},
                Row(Image("icons/store", 110), Label("purchaseTitle", askedTitle_).Heading()).Centred(),
                Caption("purchasenotice").Centred(),
                ButtonRow(Button("PurchaseNo", "uicancel", [this] { Close(); }).Cancels(),
                          Button("PurchaseYes", "purchaseconfirm", [this] { Pay(askedId_); }).Primary()));
}

}  // namespace dunmere
