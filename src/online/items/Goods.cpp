/*
 * Builds goods, hands them over to a base, and gives their icon and title. The factories fill only
 * the fields that their kind of item uses, and `Grant` picks the destination from the item.
 */
#include "online/items/Goods.h"

#include "core/Locale.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/GunsData.h"
#include "online/items/GunText.h"

namespace dunmere {

std::string ItemNameCode(Item item) { return "item" + std::string(NameOf(item)); }

Goods Goods::Of(Item item, int count) { return {item, count, {}, {}}; }
// The empty owner is what puts the gun in storage once granted.
Goods Goods::OfGun(GunType type, int hp, int level) { return {Item::Gun, 1, {type, "", hp, level}, {}}; }
Goods Goods::OfCard(CardOptions card) { return {Item::Cards, 1, {}, std::move(card)}; }
Goods Goods::OfScheme(GunType type) { return {Item::Scheme, 1, {type, "", 0, 0}, {}}; }

void Grant(KVMRJSON& base, const Goods& goods) {
  // Counted items have a counter and the others give null. The amount is capped before adding as
  // well as after, so a huge count cannot overflow the sum.
  if (int* counter = base.Counter(goods.item)) {
    *counter = std::min(*counter + std::min(goods.count, kMaxCounter), kMaxCounter);
  } else if (goods.item == Item::Gun) {
    base.guns.push_back(goods.gun);
  } else if (goods.item == Item::Cards) {
    base.cards.free.push_back(goods.card);
  } else {
    // Each weapon type has one character in `schm`, replaced here by that of the next level.
    char& scheme = base.schm.at(ToIndex(goods.gun.gun));
    scheme = OnlineHelpers::GetSchemeNextLevelString(scheme).front();
  }
}

std::string IconOf(const Goods& goods, const GunsData& gunsData) {
  return goods.item == Item::Gun ? gunsData[goods.gun.gun].icon : ItemIcon(goods.item);
}

std::string TitleOf(const Goods& goods) {
  if (goods.item == Item::Gun) return GunLine(goods.gun);
  if (goods.item == Item::Scheme) return SchemeLine(goods.gun.gun, 0);
  return Tr(ItemNameCode(goods.item));
}

}  // namespace dunmere
