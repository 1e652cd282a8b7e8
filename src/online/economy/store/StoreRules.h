#pragma once

#include <span>
#include <string>
#include <string_view>

#include "online/items/Goods.h"
#include "platform/purchases/PurchaseService.h"

namespace dunmere {

/// A pack of the shop.
struct Pack {
  /// "bullets500".
  std::string Key() const;
  /// "kvmr.bullets500".
  std::string ProductId() const;

  Item item;
  int count;
};

std::span<const Pack> Packs();

/// Adds what the purchase brings, and remembers it, so that it is granted once whichever way it comes back. False,
/// and nothing changed, when the base has had it. A product that is none of ours brings nothing, but counts as had.
bool BuyProduct(KVMRJSON& base, const Purchase& purchase);
/// Undoes `BuyProduct`, whose grant could not be saved.
void TakeBack(KVMRJSON& base, const Purchase& purchase);

}  // namespace dunmere
