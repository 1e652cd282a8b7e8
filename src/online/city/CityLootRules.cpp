#include "online/city/CityLootRules.h"

#include "core/Random.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {

CityLoot DrawCityLoot(Random& random, int day) {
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

}  // namespace dunmere
