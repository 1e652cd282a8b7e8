/*
 * Turns stored lots into checked records and works out what each trade does to a base. An item
 * name passes through MarketItem, and Offered and Wanted turn the two sides of a lot into Goods,
 * which the trades then take from a base or grant to it. ReadLot is the gate for stored text: the
 * casts and table lookups further on rely on its range checks. No state is kept between calls, but
 * Publish also rewrites the levels of the lot it is given.
 */
#include "online/economy/market/MarketRules.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "core/Math.h"
#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/GunsData.h"

namespace dunmere::MarketRules {
namespace {

/// A member that is there must be of its field's kind: text, or a whole number. One that is not keeps the default.
template <class Value>
bool ReadMember(const Json& object, const char* name, Value& value) {
  // An explicit null counts as being there, so it fails the read, and so does 3.0, which is parsed
  // as a float.
  const auto member = object.find(name);
  if (member == object.end()) return true;
  if (std::is_same_v<Value, std::string> ? !member->is_string() : !member->is_number_integer()) return false;
  value = member->get<Value>();
  return true;
}

// Takes 64-bit values so that a number too large for an int is refused before it is narrowed.
bool Within(std::int64_t value, std::int64_t min, std::int64_t max) { return value >= min && value <= max; }

/// A count that suits the item: none with a gun, at least one of a resource.
bool IsCountOf(const std::string& name, std::int64_t count, int maxCount) {
  // An unknown name may have any count from 0 to the maximum, which lets ReadLot keep such a lot
  // for display. Wood with 0 is refused, and so is a gun with 1.
  const std::optional<Item> item = MarketItem(name);
  if (item == Item::Gun) return count == 0;
  return Within(count, item ? 1 : 0, maxCount);
}

// Level 10 stays and 11 becomes 0. A negative level passes through unchanged, for the range check
// in ReadLot to refuse.
std::int64_t LotLevel(std::int64_t level) { return level > kMaxLotLevel ? 0 : level; }

// Does not check that enough is held: Buy and Publish do so before they call it, or the counter
// would go below zero.
void Take(KVMRJSON& base, const Goods& goods) {
  if (int* counter = base.Counter(goods.item)) *counter -= goods.count;
}

}  // namespace

std::optional<Item> MarketItem(std::string_view name) {
  const std::optional<Item> item = ParseEnum<Item>(name);
  // The second test turns away a name that parses as an Item but is not among kMarketItems.
  if (!item || std::ranges::find(kMarketItems, *item) == kMarketItems.end()) return std::nullopt;
  return item;
}

std::optional<OnlineMarket> ReadLot(std::string_view json) {
  const Result<Json> parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json& object = *parsed;

  OnlineMarket lot;
  // Wide copies start from the record's defaults, so a missing member ends up as its default and
  // is range-checked like the rest.
  std::int64_t stts = lot.stts, gun = ToIndex(lot.gun), cnt = lot.cnt, hp = lot.hp, lvl = lot.lvl;
  std::int64_t wgun = ToIndex(lot.wgun), wcnt = lot.wcnt, whp = lot.whp, wlvl = lot.wlvl;
  const bool parses =
      ReadMember(object, "stts", stts) && ReadMember(object, "lot", lot.lot) && ReadMember(object, "gun", gun) &&
      ReadMember(object, "cnt", cnt) && ReadMember(object, "hp", hp) && ReadMember(object, "lvl", lvl) &&
      ReadMember(object, "wlot", lot.wlot) && ReadMember(object, "wgun", wgun) && ReadMember(object, "wcnt", wcnt) &&
      ReadMember(object, "whp", whp) && ReadMember(object, "wlvl", wlvl);
  if (!parses) return std::nullopt;

  // Has to come before the range check: a level of 12 becomes 0 and passes, where it would
  // otherwise sink the whole lot.
  lvl = LotLevel(lvl);
  wlvl = LotLevel(wlvl);
  const bool inRange = Within(stts, OnlineMarket::kOpen, OnlineMarket::kBought) && Within(gun, 0, kGunCount - 1) &&
                       Within(wgun, 0, kGunCount - 1) && IsCountOf(lot.lot, cnt, kMaxOfferedCount) &&
                       IsCountOf(lot.wlot, wcnt, kMaxWantedCount) && Within(hp, kBrokenCondition, kFullCondition) &&
                       Within(whp, 0, kFullCondition) && Within(lvl, 0, kMaxLotLevel) && Within(wlvl, 0, kMaxLotLevel);
  if (!inRange) return std::nullopt;

  // The narrowing casts come after the checks, so no value is cut short and both gun types lie
  // within the gun table.
  lot.stts = static_cast<int>(stts);
  lot.gun = static_cast<GunType>(gun);
  lot.cnt = static_cast<int>(cnt);
  lot.hp = static_cast<int>(hp);
  lot.lvl = static_cast<int>(lvl);
  lot.wgun = static_cast<GunType>(wgun);
  lot.wcnt = static_cast<int>(wcnt);
  lot.whp = static_cast<int>(whp);
  lot.wlvl = static_cast<int>(wlvl);
  return lot;
}

std::vector<Keyed<OnlineMarket>> ReadLots(const db::Snapshot& page) {
  std::vector<Keyed<OnlineMarket>> lots;
  for (const db::Snapshot& child : page.children) {
    // A child that does not read is left out without notice, so the result can be shorter than the
    // page.
    if (std::optional<OnlineMarket> lot = ReadLot(child.json)) lots.push_back({child.key, std::move(*lot)});
  }
  return lots;
}

int Offerable(const KVMRJSON& base, std::string_view name) {
  const std::optional<Item> item = MarketItem(name);
  if (!item) return 0;
  if (item == Item::Gun) return static_cast<int>(std::ranges::count_if(base.guns, &OnlineGuns::InStorage));
  // The pointer is used directly, so each entry of kMarketItems other than Gun must have a counter
  // in the base.
  return *base.Counter(*item);
}

std::optional<Goods> Offered(const OnlineMarket& lot) {
  const std::optional<Item> item = MarketItem(lot.lot);
  if (!item) return std::nullopt;
  return item == Item::Gun ? Goods::OfGun(lot.gun, lot.hp, lot.lvl) : Goods::Of(*item, lot.cnt);
}

std::optional<Goods> Wanted(const OnlineMarket& lot) {
  const std::optional<Item> item = MarketItem(lot.wlot);
  if (!item) return std::nullopt;
  return item == Item::Gun ? Goods::OfGun(lot.wgun, lot.whp, lot.wlvl) : Goods::Of(*item, lot.wcnt);
}

// Returns an index into base.guns, good only until that list changes. If the lot asks for level 2
// and condition 50, guns of the right type with (level, condition) (3, 60), (2, 90), (2, 70) and
// (2, 70) are tried in turn, and the last one is chosen.
std::optional<int> PaymentGun(const KVMRJSON& base, const OnlineMarket& lot) {
  std::optional<int> best;
  for (int i = 0; i < Count(base.guns); ++i) {
    const OnlineGuns& gun = base.guns[i];
    if (!gun.InStorage() || gun.gun != lot.wgun || gun.lvl < lot.wlvl || gun.hp < lot.whp) continue;
    // Ties go to the later gun.
    if (!best || std::pair(gun.lvl, gun.hp) <= std::pair(base.guns[*best].lvl, base.guns[*best].hp)) best = i;
  }
  return best;
}

bool CanBuyLot(const KVMRJSON& base, const OnlineMarket& lot) {
  const std::optional<Goods> wanted = Wanted(lot);
  if (!wanted || !Offered(lot)) return false;
  if (wanted->item == Item::Gun) return PaymentGun(base, lot).has_value();
  return *base.Counter(wanted->item) >= wanted->count;
}

std::vector<Keyed<OnlineMarket>> Listed(const std::vector<Keyed<OnlineMarket>>& page, const KVMRJSON& base,
                                        const std::string& previousOldest) {
  std::vector<Keyed<OnlineMarket>> listed;
  // Pages run from oldest to newest, so walking backwards puts the newest first.
  for (auto lot = page.rbegin(); lot != page.rend(); ++lot) {
    if (!previousOldest.empty() && lot->key == previousOldest) continue;
    if (lot->record.stts == OnlineMarket::kBought || std::ranges::count(base.mrkt, lot->key) > 0) continue;
    listed.push_back(*lot);
  }
  return listed;
}

std::optional<Purchase> Buy(const KVMRJSON& base, const OnlineMarket& lot) {
  // The dereferences of Wanted, PaymentGun and Offered below rest on this check.
  if (!CanBuyLot(base, lot)) return std::nullopt;
  Purchase purchase{lot, base};
  purchase.claimed.stts = OnlineMarket::kBought;
  const Goods wanted = *Wanted(lot);
  if (wanted.item == Item::Gun) {
    // The index was found in `base` but fits purchase.base too, as that copy has not been changed
    // yet.
    const int paid = *PaymentGun(base, lot);
    // Collect grants the seller a gun built from these fields, so they must describe the gun
    // really paid: if level 2 was asked and a level 3 gun is given, the seller receives level 3.
    purchase.claimed.wlvl = base.guns[paid].lvl;
    purchase.claimed.whp = base.guns[paid].hp;
    purchase.base.guns.erase(purchase.base.guns.begin() + paid);
  } else {
    Take(purchase.base, wanted);
  }
  Grant(purchase.base, *Offered(lot));
  return purchase;
}

namespace {

// A key that is not in `mrkt` leaves the base as it was.
KVMRJSON WithoutKey(KVMRJSON base, const std::string& lotId) {
  if (const auto found = std::ranges::find(base.mrkt, lotId); found != base.mrkt.end()) base.mrkt.erase(found);
  return base;
}

}  // namespace

KVMRJSON Cancel(KVMRJSON base, const std::string& lotId, const OnlineMarket& lot) {
  base = WithoutKey(std::move(base), lotId);
  if (const std::optional<Goods> offered = Offered(lot)) Grant(base, *offered);
  return base;
}

KVMRJSON Collect(KVMRJSON base, const std::string& lotId, const OnlineMarket& lot) {
  base = WithoutKey(std::move(base), lotId);
  OnlineMarket paid = lot;
  // Levels are capped here as well, so the gun granted is never above kMaxLotLevel, whatever lot
  // is passed in.
  paid.wlvl = static_cast<int>(LotLevel(paid.wlvl));
  if (const std::optional<Goods> wanted = Wanted(paid)) Grant(base, *wanted);
  return base;
}

bool CanAddLot(const KVMRJSON& base) { return Count(base.mrkt) < kMaxOwnLots; }

std::optional<KVMRJSON> Publish(const KVMRJSON& base, OnlineMarket& lot) {
  if (!CanAddLot(base)) return std::nullopt;
  // Written into the caller's own lot, so that MarketTrades::List sends the cloud the same levels
  // that are matched against the guns below.
  lot.lvl = static_cast<int>(LotLevel(lot.lvl));
  lot.wlvl = static_cast<int>(LotLevel(lot.wlvl));
  const std::optional<Goods> offered = Offered(lot);
  if (!offered) return std::nullopt;
  KVMRJSON changed = base;
  if (offered->item == Item::Gun) {
    // Type, condition and level must all match exactly. Guns alike in all three are
    // interchangeable here, so the first is taken.
    const auto given = std::ranges::find_if(changed.guns, [&](const OnlineGuns& gun) {
      return gun.InStorage() && gun.gun == lot.gun && gun.hp == lot.hp && gun.lvl == lot.lvl;
    });
    if (given == changed.guns.end()) return std::nullopt;
    changed.guns.erase(given);
  } else {
    // A count below 1 must be refused first: -5 would pass the comparison with what is held, and
    // Take would then add 5.
    if (offered->count < 1 || *changed.Counter(offered->item) < offered->count) return std::nullopt;
    Take(changed, *offered);
  }
  return changed;
}

// Divides the value of the wanted side by the price of one offered unit. If 30 units at 5 each are
// wanted and an offered unit costs 2, the result is 150 / 2 = 75.
int ExchangeCount(const OnlineMarket& lot, const GunsData& gunsData) {
  const float unit = OnlineHelpers::Price(lot.lot, false, 0, 0);
  if (unit <= 0) return 1;
  float value = 0;
  if (MarketItem(lot.wlot) == Item::Gun) {
    value = OnlineHelpers::Price(gunsData[lot.wgun].gunName, false, lot.whp, lot.wlvl) / unit;
  } else {
    value = OnlineHelpers::Price(lot.wlot, false, 0, 0) * static_cast<float>(lot.wcnt) / unit;
  }
  // The cap is applied while the value is still a float, so that the rounding never meets a number
  // too large for an int.
  return std::clamp(RoundToInt(std::min(value, static_cast<float>(kMaxExchangeCount))), 1, kMaxExchangeCount);
}

// With an exchange count of 100 and 50 held, min is 33, max is 50 and value is 50. Raising max to
// at least min keeps the bounds in the order that std::clamp requires.
CountRange OfferedCountRange(int exchangeCount, int held) {
  CountRange range;
  range.min = exchangeCount < kExchangeSpread ? 1 : std::min(held, exchangeCount / kExchangeSpread);
  range.max = std::max(std::min(held, kExchangeSpread * exchangeCount), range.min);
  range.value = std::clamp(exchangeCount, range.min, range.max);
  return range;
}

// MarketTrades::ReadMyLots blanks the keys of vanished lots while it goes through them by index,
// and calls this afterwards to remove them.
void DropEmptyKeys(KVMRJSON& base) { std::erase(base.mrkt, std::string()); }

}  // namespace dunmere::MarketRules
