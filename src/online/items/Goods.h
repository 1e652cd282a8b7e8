#pragma once

#include <string>

#include "data/records/Item.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

struct GunsData;

/// The text code of an item's name. Its picture is `ItemIcon`, and its counter `KVMRJSON::Counter`.
std::string ItemNameCode(Item item);

/// Something that changes hands: an amount of a counted item, or one particular gun, card or scheme.
struct Goods {
  static Goods Of(Item item, int count);
  static Goods OfGun(GunType type, int hp, int level);
  static Goods OfCard(CardOptions card);
  /// One more level of that weapon's scheme.
  static Goods OfScheme(GunType type);

  Item item = Item::Bullets;
  int count = 1;
  OnlineGuns gun;  ///< Of a scheme, only the type counts.
  CardOptions card;

  bool operator==(const Goods&) const = default;
};

/// Counters rise, a gun goes to storage, a card to the free cards, and a scheme gains a level.
void Grant(KVMRJSON& base, const Goods& goods);

/// A gun has its own picture; everything else has its item's.
std::string IconOf(const Goods& goods, const GunsData& gunsData);
/// Rich text in the current language, without the amount.
std::string TitleOf(const Goods& goods);

}  // namespace dunmere
