/*
 * Draws bounties, matches them with the zombies in the pens, and pays for them, all on the base
 * record it is given. WantedGenerate fills wnt through DrawOrder and DrawTerms, which store the
 * award by name and amount. AwardOf turns that back into goods for the poster, and WantedComplete
 * uses it again through DrawAward, which settles the card or scheme. CheckPens serves both display
 * and completion, so they follow one rule.
 */
#include "online/economy/wanted/WantedRules.h"

#include "data/cards/CardData.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/Names.h"

namespace dunmere::WantedRules {
namespace {

constexpr std::chrono::hours kOrdersLast{6};
constexpr float kUpgradedGunChance = 0.25f;
/// All equally likely. Bullets stand for any of the eight resources.
constexpr std::array kAwards = {Item::Gun,     Item::Details, Item::Bullets, Item::Tickets,
                                Item::Rprkits, Item::Cards,   Item::Scheme};

/// Draws the level that is asked for and the amount that is paid, and gives the item.
Item DrawTerms(OnlineWanted& order, Item award, Random& random) {
  // Range leaves out its upper bound. Where the amount is a division of the level, the lowest
  // level still pays 1: details ask for 12 to 31 and pay 1 to 3, so level 27 pays 2.
  switch (award) {
    case Item::Gun:
      order.zgl = random.Chance(kUpgradedGunChance) ? 1 : 0;
      order.zac = random.Range(50, 100);
      order.zlv = random.Range(5, 22);
      break;
    case Item::Details:
      order.zlv = random.Range(12, 32);
      order.zac = order.zlv / 10;
      break;
    case Item::Tickets:
      order.zlv = random.Range(5, 16);
      order.zac = order.zlv / 5;
      break;
    case Item::Rprkits:
      order.zlv = random.Range(10, 30);
      order.zac = order.zlv / 10;
      break;
    case Item::Cards:
      order.zlv = random.Range(3, 10);
      order.zac = 1;
      break;
    case Item::Scheme:
      order.zlv = random.Range(5, 22);
      order.zac = 1;
      break;
    default:
      // The drawn resource replaces the award passed in, so the caller must use the returned item.
      // This needs the resources to stand together in the enum, from Bullets to Fuel. Level 14
      // pays 140, the most there is.
      award = static_cast<Item>(random.Range(ToIndex(Item::Bullets), ToIndex(Item::Fuel) + 1));
      order.zlv = random.Range(1, 15);
      order.zac = order.zlv * 10;
  }
  return award;
}

OnlineWanted DrawOrder(const KVMRJSON& base, const Names& names, Random& random) {
  OnlineWanted order;
  order.znm = names.GenerateName(random);
  order.zid = random.Range(0, kLookCount);
  order.zgn = OnlineHelpers::GetRandomGun(random);
  Item award = random.Pick(kAwards);
  // With no scheme left to give, the order falls back to details before the terms are drawn, so
  // level and amount suit them.
  if (award == Item::Scheme && !OnlineHelpers::HaveSchemeFreeSlot(base.schm)) award = Item::Details;
  order.zaw = NameOf(DrawTerms(order, award, random));
  return order;
}

// Settles what the poster left open: a card is drawn now, and so is the scheme. A scheme order
// whose slots have since filled up pays details instead, at least one: level 7 gives 7 / 10 = 0,
// raised to 1.
Goods DrawAward(const KVMRJSON& base, const OnlineWanted& order, const CardData& cardData, Random& random) {
  Goods award = AwardOf(order);
  if (award.item == Item::Cards) return Goods::OfCard(CardData::GetRandomCard(cardData, random));
  if (award.item != Item::Scheme) return award;
  // The last scheme may have been perfected since the poster went up.
  if (!OnlineHelpers::HaveSchemeFreeSlot(base.schm)) return Goods::Of(Item::Details, std::max(order.zlv / 10, 1));
  return Goods::OfScheme(static_cast<GunType>(OnlineHelpers::GetRandomSchemeFreeSlot(base.schm, random)));
}

}  // namespace

void WantedGenerate(KVMRJSON& base, DateTime now, const Names& names, Random& random) {
  base.wtm = FormatDate(now + kOrdersLast);
  base.wnt.clear();
  // The limit, from 2 to 5, is drawn anew after each order. One order is always below it and five
  // never are; with two, the limits 3, 4 and 5 go on and 2 stops, so long lists are rarer than
  // short ones.
  do {
    base.wnt.push_back(DrawOrder(base, names, random));
  } while (Count(base.wnt) < random.Range(2, 6));
}

// For an order of level 10 and zombies of its look at levels 12, 8, 10 and 10, match moves from
// index 0 to 2 to 3, and lowLevel is 8. The <= is what lets the last of equals win.
PenCheck CheckPens(const KVMRJSON& base, const OnlineWanted& order) {
  PenCheck check;
  for (int i = 0; i < Count(base.zmbs); ++i) {
    const OnlineZZ& zombie = base.zmbs[i];
    if (zombie.skin != order.zid) continue;
    if (zombie.lvl < order.zlv) {
      check.lowLevel = zombie.lvl;
    } else if (!check.match || zombie.lvl <= base.zmbs[*check.match].lvl) {
      check.match = i;
    }
  }
  return check;
}

Goods AwardOf(const OnlineWanted& order) {
  const std::optional<Item> item = ParseEnum<Item>(order.zaw);
  // The award is stored as text; a name that is no item gives zero details, so the poster can
  // still be drawn.
  if (!item) return Goods::Of(Item::Details, 0);
  return item == Item::Gun ? Goods::OfGun(order.zgn, order.zac, order.zgl) : Goods::Of(*item, order.zac);
}

std::optional<Goods> WantedComplete(KVMRJSON& base, int wantedID, const CardData& cardData, Random& random) {
  if (wantedID < 0 || wantedID >= Count(base.wnt)) return std::nullopt;
  const std::optional<int> zombie = CheckPens(base, base.wnt[wantedID]).match;
  if (!zombie) return std::nullopt;

  // The award is drawn while the order is still in wnt, because DrawAward reads it there; the
  // erasures come after.
  Goods award = DrawAward(base, base.wnt[wantedID], cardData, random);
  Grant(base, award);
  base.wnt.erase(base.wnt.begin() + wantedID);
  base.zmbs.erase(base.zmbs.begin() + *zombie);
  ++base.t7p;
  return award;
}

}  // namespace dunmere::WantedRules
