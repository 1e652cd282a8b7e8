/*
 * Looks up a base's survivors, guns and zombies by id, and maps an Item to the field that counts
 * it. The const and mutable overloads share one template each, so they cannot drift apart. Results
 * point into the record itself: writing through them changes it, and growing or shrinking a list
 * can leave its pointers dangling.
 */
#include "data/records/KVMRJSON.h"

#include <algorithm>

namespace dunmere {
namespace {

template <class List, class Key>
auto* Find(List& list, Key key, std::string_view id) {
  // An empty id finds nothing, even if an entry's own id or owner is empty. Among duplicates, the
  // first wins.
  const auto found = id.empty() ? list.end() : std::ranges::find(list, id, key);
  return found == list.end() ? nullptr : &*found;
}

// The return type follows the stock: `const int*` for a const one, `int*` otherwise.
template <class Stock>
auto CounterOf(Stock& stock, Item item) -> decltype(&stock.blts) {
  switch (item) {
    case Item::Bullets: return &stock.blts;
    case Item::Food: return &stock.food;
    case Item::Water: return &stock.wtr;
    case Item::Wood: return &stock.wood;
    case Item::Stone: return &stock.stn;
    case Item::Metal: return &stock.mtl;
    case Item::Medkits: return &stock.meds;
    case Item::Fuel: return &stock.fuel;
    case Item::Details: return &stock.dtl;
    case Item::Rprkits: return &stock.rpr;
    // Tickets also end here, since only the base has a field for them.
    default: return nullptr;
  }
}

}  // namespace

OnlinePeople* KVMRJSON::FindSurvivor(std::string_view id) { return Find(ppl, &OnlinePeople::id, id); }
const OnlinePeople* KVMRJSON::FindSurvivor(std::string_view id) const { return Find(ppl, &OnlinePeople::id, id); }

OnlineGuns* KVMRJSON::FindGunOf(std::string_view survivorId) { return Find(guns, &OnlineGuns::own, survivorId); }
const OnlineGuns* KVMRJSON::FindGunOf(std::string_view survivorId) const {
  return Find(guns, &OnlineGuns::own, survivorId);
}

OnlineZZ* KVMRJSON::FindZombie(std::string_view id) { return Find(zmbs, &OnlineZZ::id, id); }
const OnlineZZ* KVMRJSON::FindZombie(std::string_view id) const { return Find(zmbs, &OnlineZZ::id, id); }

// Tickets are handled before the shared switch, which would return null for them.
int* KVMRJSON::Counter(Item item) { return item == Item::Tickets ? &tic : CounterOf(*this, item); }
const int* KVMRJSON::Counter(Item item) const { return item == Item::Tickets ? &tic : CounterOf(*this, item); }

int* OnlineTrader::Counter(Item item) { return CounterOf(*this, item); }
const int* OnlineTrader::Counter(Item item) const { return CounterOf(*this, item); }

}  // namespace dunmere
