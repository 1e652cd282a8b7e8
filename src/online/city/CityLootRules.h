#pragma once

#include <span>
#include "data/records/Item.h"

#include "data/records/KVMRJSON.h"
#include "online/outing/settlement/Settlement.h"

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
CityLoot GenerateLoot(Random& random, int day);

/// Bullets, medkits and fuel go into the record as soon as they are picked up, and stay there whatever becomes of the
/// squad. Everything else waits for a won trip. Returns whether the record changed.
bool CreditAtPickUp(KVMRJSON& base, const CityLoot& loot);

struct CardData;

/// The finds of a won trip, in the order that they were picked up: each gun into storage, each card drawn among the
/// free cards, each scheme a level on a weapon drawn before any of them rises, and the sums of the rest. Bullets,
/// medkits and fuel are told again but were counted at pick-up.
Settlement SettleCityFinds(KVMRJSON& base, std::span<const CityLoot> finds, const CardData& cardData, Random& random);

}  // namespace dunmere
