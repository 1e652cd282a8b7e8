/*
 * Holds the list of packs and books purchases into the base record. BuyProduct and TakeBack are a
 * pair around a save: the first adds the goods and notes the transaction in prch, the second
 * removes both, so that the same purchase can be granted again.
 */
#include "online/economy/store/StoreRules.h"

#include <algorithm>

#include "core/Math.h"

namespace dunmere {

namespace {

constexpr Pack kPacks[] = {{Item::Bullets, 500}, {Item::Bullets, 1000}, {Item::Bullets, 2000},
                           {Item::Details, 10},  {Item::Details, 25},   {Item::Details, 50}};

const Pack* FindPack(std::string_view productId) {
  const Pack* pack = std::ranges::find(kPacks, productId, &Pack::ProductId);
  return pack == std::end(kPacks) ? nullptr : pack;
}

}  // namespace

std::string Pack::Key() const { return (item == Item::Bullets ? "bullets" : "details") + std::to_string(count); }

std::string Pack::ProductId() const { return "kvmr." + Key(); }

std::span<const Pack> Packs() { return kPacks; }

bool BuyProduct(KVMRJSON& base, const Purchase& purchase) {
  if (std::ranges::count(base.prch, purchase.transaction) != 0) return false;
  if (const Pack* pack = FindPack(purchase.productId)) Grant(base, Goods::Of(pack->item, pack->count));
  base.prch.push_back(purchase.transaction);
  // One entry came in, so dropping the oldest one is enough to hold the limit. A transaction
  // dropped here would count as new if it came back.
  if (Count(base.prch) > kGrantedPurchasesKept) base.prch.erase(base.prch.begin());
  return true;
}

// Does nothing for a transaction that is not in prch, so a second call takes nothing more.
void TakeBack(KVMRJSON& base, const Purchase& purchase) {
  const auto granted = std::ranges::find(base.prch, purchase.transaction);
  if (granted == base.prch.end()) return;
  base.prch.erase(granted);
  if (const Pack* pack = FindPack(purchase.productId)) {
    int& counter = *base.Counter(pack->item);
    // Stops at zero when part was spent: with 300 bullets left of a pack of 500, the counter goes
    // to 0 and not to -200.
    counter = std::max(0, counter - pack->count);
  }
}

}  // namespace dunmere
