/*
 * Forces records from a file or another player into the ranges the game can handle. Numbers are
 * clamped, long lists cut, and entries of an unknown kind dropped or reset, all in place and
 * without reporting an error. Each record's Sanitize hands its parts to the helpers above it; for
 * a base, the guns must be checked before the survivors.
 */
#include "data/records/EntryCheck.h"

#include "core/Math.h"
#include "core/NumberText.h"
#include "data/records/Countries.h"
#include "data/records/KVMRJSON.h"
#include "data/records/OnlineMarket.h"
#include "data/records/OnlineUser.h"

namespace dunmere {
namespace {

using entry_check::Bound;
using entry_check::UniqueIds;

constexpr int kUpgraded = 2;
constexpr int kMaxRating = 10 * kMaxCounter;

/// A text that is no number needs no mending: it reads as 0.
void BoundText(std::string& text, float limit, int decimals) {
  // Text within the limit keeps its exact spelling, so a valid record stays unchanged. With a
  // limit of 100 and 3 decimals, "-250" becomes "-100.000".
  const float value = ParseFloat(text).value_or(0);
  if (std::abs(value) > limit) text = FormatFixed(std::copysign(limit, value), decimals);
}

void BoundAmount(std::string& text, int decimals) { BoundText(text, kMaxCounter, decimals); }

template <class Placed>
void BoundPosition(Placed& placed) {
  BoundText(placed.posx, kMaxCoordinate, 3);
  BoundText(placed.posy, kMaxCoordinate, 3);
}

/// Keeps the first `most`: a forged list of thousands would stall the game, or overrun its physics.
template <class List>
void BoundList(List& list, int most) {
  if (Count(list) > most) list.resize(most);
}

template <class Stock>
void CheckStock(Stock& stock) {
  // Counter returns null for items that this stock does not count, and those are skipped.
  for (const Item item : AllOf<Item>()) {
    if (int* counter = stock.Counter(item)) Bound(0, kMaxCounter, *counter);
  }
}

void CheckGuns(std::vector<OnlineGuns>& guns, int most) {
  // The cut comes before the unknown kinds are removed, so entries past `most` do not move up to
  // fill the gaps.
  BoundList(guns, most);
  std::erase_if(guns, [](const OnlineGuns& gun) { return !InRange(gun.gun); });
  for (OnlineGuns& gun : guns) {
    Bound(kBrokenCondition, kFullCondition, gun.hp);
    Bound(0, kMaxGunLevel, gun.lvl);
  }
}

void CheckCards(std::vector<CardOptions>& cards, int most) {
  BoundList(cards, most);
  // One unknown enumerator drops the whole card, whether or not its type uses that field.
  std::erase_if(cards, [](const CardOptions& card) {
    return !(InRange(card.tp) && InRange(card.ab) && InRange(card.gn) && InRange(card.df) && InRange(card.sp));
  });
  for (CardOptions& card : cards) {
    Bound(0, kMaxCardLevel, card.lv);
    Bound(0, kLookCount - 1, card.sk);
  }
}

/// What has no slot in the deck joins the free cards.
void CheckCollection(PlayerCards& cards) {
  CheckCards(cards.pack, db::kMaxBaseCards);
  // Both lists share one limit: if it were 200 and the pack held 30, 170 free cards could stay.
  // Moving cards from pack to free below keeps the total.
  CheckCards(cards.free, db::kMaxBaseCards - Count(cards.pack));
  std::vector<CardOptions> deck;
  for (CardOptions& card : cards.pack) {
    // Half cards never enter the deck. The others fill it in stored order until it has kDeckSize
    // cards.
    const bool fits = Count(deck) < kDeckSize && card.tp != CardType::HalfSpec && card.tp != CardType::HalfGun;
    (fits ? deck : cards.free).push_back(std::move(card));
  }
  cards.pack = std::move(deck);
}

void CheckSurvivors(KVMRJSON& base) {
  std::set<std::string> armed;
  // Owners are gathered before any id changes. If two survivors are both "7" and one gun belongs
  // to "7", the first keeps it; the second gets a new id and a Makarov.
  for (const OnlineGuns& gun : base.guns) armed.insert(gun.own);
  BoundList(base.ppl, db::kMaxBaseSurvivors);
  UniqueIds ids(kShortIdLength);
  for (OnlinePeople& survivor : base.ppl) {
    ids.Claim(survivor.id);
    Bound(0, kLookCount - 1, survivor.skin);
    Bound(0, kMaxStatPoints, survivor.st, survivor.hp, survivor.lv);
    Bound(1, kMaxSurvivorLevel, survivor.lvl);
    Bound(0, 1, survivor.btl);
    BoundAmount(survivor.exp, 2);
    BoundPosition(survivor);
    // An unknown speciality is reset rather than costing the player the survivor.
    if (!InRange(survivor.spec)) survivor.spec = PeopleSpec::None;
    if (!armed.contains(survivor.id)) base.guns.push_back({GunType::Makarov, survivor.id, kFullCondition, 0});
  }
}

void CheckZombies(std::vector<OnlineZZ>& zombies) {
  BoundList(zombies, db::kMaxBaseZombies);
  // An empty or repeated id is replaced by a counter padded with zeros: at length 4, "0001", then
  // "0002", passing over those already taken.
  UniqueIds ids(kShortIdLength);
  for (OnlineZZ& zombie : zombies) {
    ids.Claim(zombie.id);
    Bound(0, kLookCount - 1, zombie.skin);
    Bound(1, kMaxZombieLevel, zombie.lvl);
    BoundAmount(zombie.hp, 1);
    BoundAmount(zombie.exp, 1);
  }
}

void CheckFences(std::vector<OnlineFences>& fences) {
  BoundList(fences, db::kMaxBaseFences);
  // A fence has no neutral type to fall back on, so one of an unknown type is removed.
  std::erase_if(fences, [](const OnlineFences& fence) { return !InRange(fence.type); });
  for (OnlineFences& fence : fences) {
    BoundAmount(fence.hp, 1);
    BoundAmount(fence.dmg, 1);
    BoundPosition(fence);
  }
}

void CheckOrders(std::vector<OnlineWanted>& orders) {
  BoundList(orders, db::kMaxBaseOrders);
  // The reward is stored as an item's name and its gun as a number, hence the two different tests.
  std::erase_if(orders, [](const OnlineWanted& order) { return !ParseEnum<Item>(order.zaw) || !InRange(order.zgn); });
  for (OnlineWanted& order : orders) {
    Bound(0, kLookCount - 1, order.zid);
    Bound(0, kMaxZombieLevel, order.zlv);
    // `zac` is a gun's condition when the reward is a gun, and an amount otherwise, so its upper
    // limit depends on `zaw`.
    Bound(0, order.zaw == NameOf(Item::Gun) ? kFullCondition : kMaxCounter, order.zac);
    Bound(0, kMaxGunLevel, order.zgl);
  }
}

void CheckTrader(OnlineTrader& trader) {
  CheckStock(trader);
  CheckGuns(trader.guns, db::kMaxTraderGoods);
  CheckCards(trader.cards, db::kMaxTraderGoods);
  // The scheme is a GunType number kept as text. Text that is no number, or a number outside the
  // enumeration, leaves the trader with no scheme.
  const std::optional<int> slot = ParseInt(trader.schm);
  if (!slot || !InRange(static_cast<GunType>(*slot))) trader.schm.clear();
}

void CheckSchemes(std::string& schemes) {
  // Gives exactly one character per GunType: "5Xz" becomes "5XA", followed by 'A' up to kGunCount.
  schemes.resize(kGunCount, kNoScheme);
  for (char& scheme : schemes) {
    if (scheme != kTopScheme && (scheme < '0' || scheme > '9')) scheme = kNoScheme;
  }
}

void CheckBuildings(KVMRJSON& base) {
  // Rooms start at 1, unlike the other buildings, which may be absent.
  Bound(1, kMaxRooms, base.rms);
  Bound(0, 1, base.car, base.safe, base.bn, base.stnk);
  Bound(0, kUpgraded, base.tls, base.gen);
  Bound(0, kMaxPens, base.zgn);
  Bound(0, kMaxAntennas, base.ant);
  Bound(0, kMaxDartUpgrades, base.dro);
  Bound(0, kMaxTraps, base.trp, base.fltr);
  for (CraftPlace* place : {&base.lake, &base.well, &base.frst, &base.mine}) {
    Bound(0, kMaxWorkers, place->ppl, place->tls);
    Bound(0, kMaxCounter, place->ttl, place->last);
  }
}

void CheckBudgets(KVMRJSON& base) {
  Bound(0, kMaxCounter, base.wrkrs, base.rdtm, base.city, base.bb, base.bm);
  Bound(0, 1, base.btl);
  Bound(0, kRideCount - 1, base.rd);
  if (Count(base.rds) > kRideCount) base.rds.resize(kRideCount);
  for (int& price : base.rds) Bound(0, kMaxRidePrice, price);
}

void CheckProgress(KVMRJSON& b) {
  Bound(0, kMaxDay, b.day);
  // `tic` is not listed because CheckStock already reaches it through Counter.
  Bound(0, kMaxCounter, b.kill, b.lost, b.ticz, b.gl2, b.gl3);
  Bound(0, kDailyRewardCount - 1, b.dld);
  Bound(0, kTaskSteps, b.t1, b.t2, b.t3, b.t4, b.t5, b.t6, b.t7, b.t8, b.t9, b.t10, b.t11);
  // There is no progress field for `t11`; its progress is the sum of the other tasks' levels.
  Bound(0, kMaxCounter, b.t1p, b.t2p, b.t3p, b.t4p, b.t5p, b.t6p, b.t7p, b.t8p, b.t9p, b.t10p);
  Bound(0, kLastEpisode, b.gle);
  Bound(0, kVaccineSteps, b.gl6);
  BoundAmount(b.gl7p, 2);
  BoundList(b.gl7z, db::kMaxBaseCarriers);
  BoundList(b.mrkt, db::kMaxBaseLotKeys);
  for (std::string& carrier : b.gl7z) BoundAmount(carrier, 2);
  // Cuts from the front, unlike BoundList, because the newest purchases stand last. If 3 were
  // kept, a list of 5 would lose its first two.
  if (Count(b.prch) > kGrantedPurchasesKept) b.prch.erase(b.prch.begin(), b.prch.end() - kGrantedPurchasesKept);
}

}  // namespace

void KVMRJSON::Sanitize() {
  CheckStock(*this);
  CheckBuildings(*this);
  CheckBudgets(*this);
  CheckProgress(*this);
  CheckSchemes(schm);
  // Before the survivors, who are given a gun each if they lack one.
  CheckGuns(guns, db::kMaxBaseGuns - db::kMaxBaseSurvivors);
  CheckSurvivors(*this);
  CheckZombies(zmbs);
  CheckFences(fncs);
  CheckOrders(wnt);
  CheckTrader(trdr);
  CheckCollection(cards);
}

void OnlineUser::Sanitize() {
  if (!IsCountry(cntr)) cntr = kNoCountry;
  // Ratings may be negative, so the range is symmetrical.
  Bound(-kMaxRating, kMaxRating, sc);
}

bool OnlineMarket::IsKnown() const {
  // Sanitize leaves these four fields as they are, so an offer with an unknown item or gun is
  // caught only by this test. Both guns must be in range even when neither lot is a gun.
  return ParseEnum<Item>(lot) && ParseEnum<Item>(wlot) && InRange(gun) && InRange(wgun);
}

void OnlineMarket::Sanitize() {
  Bound(kOpen, kBought, stts);
  Bound(0, kMaxCounter, cnt, wcnt);
  Bound(kBrokenCondition, kFullCondition, hp, whp);
  Bound(0, kMaxGunLevel, lvl, wlvl);
}

}  // namespace dunmere
