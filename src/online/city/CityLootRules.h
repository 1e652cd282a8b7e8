#pragma once

#include "data/records/Item.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

class Random;

/// One find of the city: a loot spot of a room, or what a marauder carried.
struct CityLoot {
  Item type = Item::Bullets;
  int count = 0;
  /// Only for `Item::Gun`.
  GunType guntype = GunType::AK47;
  int gunhp = 0;
  int gunlvl = 0;

  bool operator==(const CityLoot&) const = default;
};

/// Rare finds first (a card, a scheme, parts, kits, tickets, a gun); otherwise an amount of a basic resource that
/// grows with the day.
CityLoot DrawCityLoot(Random& random, int day);

/// Bullets, medkits and fuel go into the record as soon as they are picked up, and stay there whatever becomes of the
/// squad. Everything else waits for a won trip. Returns whether the record changed.
bool CreditAtPickUp(KVMRJSON& base, const CityLoot& loot);

}  // namespace dunmere
