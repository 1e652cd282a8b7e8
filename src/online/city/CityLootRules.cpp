/*
 * Draws single finds for the city by one weighted roll, then brings them into the base's record at
 * two different times. Bullets, medkits and fuel are credited on the spot, while the other finds
 * wait for the settlement. The settlement first sorts the whole list into guns, cards, scheme
 * slots and sums, and only then changes the record and writes its lines.
 */
#include "online/city/CityLootRules.h"

#include <map>

#include "core/Random.h"
#include "data/cards/CardData.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {

// One roll is tested against rising limits, so each chance is the gap to the limit before it: a
// gun falls between 0.10 and 0.15, or 5%, and 85% reach the basic draw. Integer ranges leave out
// their upper end, so the small counts run from 1 to 3.
CityLoot GenerateLoot(Random& random, int day) {
  const float v = random.Value();
  if (v <= 0.02f) return {.type = Item::Cards, .count = 1};
  if (v <= 0.04f) return {.type = Item::Scheme, .count = 1};
  if (v <= 0.05f) return {.type = Item::Details, .count = random.Range(1, 4)};
  if (v <= 0.07f) return {.type = Item::Rprkits, .count = random.Range(1, 4)};
  if (v <= 0.10f) return {.type = Item::Tickets, .count = random.Range(1, 4)};
  if (v <= 0.15f) {
    CityLoot gun{.type = Item::Gun, .guntype = OnlineHelpers::GetRandomGun(random)};
    gun.gunhp = random.Range(0, 101);
    gun.gunlvl = random.Range(0, 4);
    return gun;
  }
  // Takes the first eight values of `Item`, so their order matters here. On day 10 the count runs
  // from 6 to 24.
  CityLoot basic{.type = static_cast<Item>(random.Range(0, 8))};
  basic.count = random.Range(day / 2 + 1, 2 * day + 5);
  return basic;
}

bool CreditAtPickUp(KVMRJSON& base, const CityLoot& loot) {
  switch (loot.type) {
    case Item::Bullets: base.blts += loot.count; return true;
    case Item::Medkits: base.meds += loot.count; return true;
    case Item::Fuel: base.fuel += loot.count; return true;
    default: return false;
  }
}

Settlement SettleCityFinds(KVMRJSON& base, std::span<const CityLoot> finds, const CardData& cardData, Random& random) {
  using Kind = SettlementLine::Kind;
  std::map<Item, int> sums;
  std::vector<OnlineGuns> guns;
  std::vector<CardOptions> cards;
  std::vector<int> slots;
  for (const CityLoot& loot : finds) {
    switch (loot.type) {
      case Item::Gun: guns.push_back({.gun = loot.guntype, .hp = loot.gunhp, .lvl = loot.gunlvl}); break;
      case Item::Cards: cards.push_back(CardData::GetRandomCard(cardData, random)); break;
      case Item::Scheme:
        // A scheme find with no free slot is dropped without a line.
        if (OnlineHelpers::HaveSchemeFreeSlot(base.schm))
          slots.push_back(OnlineHelpers::GetRandomSchemeFreeSlot(base.schm, random));
        break;
      default: sums[loot.type] += loot.count;
    }
  }
  Settlement lines;
  for (const int slot : slots) {
    char& scheme = base.schm[slot];
    scheme = OnlineHelpers::GetSchemeNextLevelString(scheme)[0];
    // Read after the raise, so the line shows the new level.
    lines.push_back({.kind = Kind::Scheme, .count = OnlineHelpers::GetSchemeCurrentLevelInt(scheme), .slot = slot});
  }
  for (const CardOptions& card : cards) {
    base.cards.free.push_back(card);
    lines.push_back({.kind = Kind::Card, .card = card});
  }
  for (const OnlineGuns& gun : guns) {
    base.guns.push_back(gun);
    lines.push_back({.kind = Kind::GunFound, .gun = gun});
  }
  const struct {
    Item item;
    int KVMRJSON::* counter;  ///< None for what was counted at pick-up.
  } kRows[] = {{Item::Tickets, &KVMRJSON::tic},
               {Item::Details, &KVMRJSON::dtl},
               {Item::Rprkits, &KVMRJSON::rpr},
               {Item::Bullets, nullptr},
               {Item::Food, &KVMRJSON::food},
               {Item::Water, &KVMRJSON::wtr},
               {Item::Wood, &KVMRJSON::wood},
               {Item::Stone, &KVMRJSON::stn},
               {Item::Metal, &KVMRJSON::mtl},
               {Item::Medkits, nullptr},
               {Item::Fuel, nullptr}};
  // The row order is the order of the lines. `sums` yields 0 for an item never found, which skips
  // its row.
  for (const auto& [item, counter] : kRows) {
    const int sum = sums[item];
    if (sum <= 0) continue;
    if (counter) base.*counter = std::min(base.*counter + sum, kMaxCounter);
    lines.push_back(SettlementLine::Found(item, sum));
  }
  return lines;
}

}  // namespace dunmere
