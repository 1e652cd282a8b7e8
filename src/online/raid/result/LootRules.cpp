/*
 * Draws the loot of a won attack, books it into the player's record and returns one settlement
 * line for each find. TakeLoot first draws the bulk amounts and the rare finds, then adds guns and
 * progress by what was fought for, then the rare finds, the freed survivors and last the amounts.
 * The draws depend on the number of defenders, or at another player's base on his stocks. That
 * opponent's record is only read, so nothing is taken out of it here.
 */
#include "online/raid/result/LootRules.h"

#include <algorithm>

#include "core/Math.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/GatheringPlaces.h"
#include "online/outing/opponents/OpponentRules.h"

namespace dunmere {
namespace {

using Kind = SettlementLine::Kind;

constexpr int kGlobalMapEpisode = 1;
constexpr int kMilitaryHousesForMap = 5;

// An amount of 0 means not found: AddAmounts neither books it nor writes a line for it.
struct Amounts {
  int blts = 0, food = 0, wtr = 0, wood = 0, stn = 0, mtl = 0, meds = 0, fuel = 0;
};

int Nint(float value) { return RoundToInt(value); }

// One share, roughly 10 to 20 percent, is drawn for all the stocks together, and each is then
// capped by the player's own number of survivors. With a share of 0.15 and 3 survivors, 1000 food
// gives 150, cut to 75, while 400 wood gives 60, under its cap of 90. With no survivors every cap
// is 0 and so is every amount.
Amounts BaseAmounts(const KVMRJSON& opponent, int survivors, Random& random) {
  const float share = random.Range(0.101f, 0.201f);
  const auto part = [&](int counter, int cap) { return std::clamp(Nint(share * static_cast<float>(counter)), 0, cap); };
  const int n = survivors;
  return {.blts = part(opponent.blts, 100 * n),
          .food = part(opponent.food, 25 * n),
          .wtr = part(opponent.wtr, 25 * n),
          .wood = part(opponent.wood, 30 * n),
          .stn = part(opponent.stn, 30 * n),
          .mtl = part(opponent.mtl, 30 * n),
          .meds = part(opponent.meds, 10 * n),
          .fuel = part(opponent.fuel, 8 * n)};
}

// The upper end of an integer Range is exclusive. Ten defenders of a Military house give 100 to
// 239 bullets and 5 to 9 medkits. Twelve in another house give 8 to 71 bullets, 0 to 3 food and 1
// to 5 wood.
Amounts HouseAmounts(RaidHouseKind kind, int t, Random& random) {
  const float enemies = static_cast<float>(t);
  if (kind == RaidHouseKind::Military) {
    Amounts amounts;
    amounts.blts = random.Range(10 * t, 24 * t);
    amounts.meds = random.Range(Nint(enemies / 2), t);
    amounts.fuel = random.Range(0, t);
    return amounts;
  }
  Amounts amounts;
  amounts.blts = random.Range(Nint(enemies / 1.5f), 6 * t);
  amounts.food = random.Range(0, Nint(enemies / 3));
  amounts.wtr = random.Range(0, Nint(enemies / 3));
  // R(1, 0) is 1: even a ruin that nobody held gives a little of the building stocks.
  amounts.wood = random.Range(1, Nint(enemies / 2));
  amounts.stn = random.Range(1, Nint(enemies / 2));
  amounts.mtl = random.Range(1, Nint(enemies / 2));
  amounts.meds = random.Range(0, Nint(enemies / 3));
  amounts.fuel = random.Range(0, Nint(enemies / 4));
  return amounts;
}

/// The rare finds, each with its own chance.
struct Finds {
  bool detail = false;
  bool repairKit = false;
  bool clover = false;
  bool ticket = false;
  std::optional<CardOptions> card;
  std::optional<int> schemeSlot;
  std::optional<int> tool;  ///< 0 rod, 1 bucket, 2 saw, 3 pick.
};

// A lucky survivor doubles the chances that are multiplied by luck, for example 7 to 14 percent
// for a ticket. The flat 25 percent of a Military house and the 15 percent for a tool stay as they
// are. Clover is not drawn at all when the base already has it.
Finds DrawFinds(const KVMRJSON& base, const LootDraw& draw, const CardData& cardData, Random& random) {
  const float luck = draw.hasLucky ? 2.f : 1.f;
  const bool isMilitary = !draw.isBase && draw.kind == RaidHouseKind::Military;
  Finds finds;
  finds.detail = random.Chance(isMilitary ? 0.25f : 0.07f * luck);
  finds.repairKit = random.Chance(isMilitary ? 0.25f : 0.07f * luck);
  finds.clover = !base.clvr && random.Chance(0.03f * luck);
  finds.ticket = random.Chance(0.07f * luck);
  if (random.Chance(0.03f * luck)) finds.card = CardData::GetRandomCard(cardData, random);
  // The free slot is tested first, so GetRandomSchemeFreeSlot is not asked when there is none to
  // return.
  if (OnlineHelpers::HaveSchemeFreeSlot(base.schm) && random.Chance(0.03f * luck)) {
    finds.schemeSlot = OnlineHelpers::GetRandomSchemeFreeSlot(base.schm, random);
  }
  if (random.Chance(0.15f)) finds.tool = random.Range(0, 4);
  return finds;
}

// Condition 75 to 99, and one gun in ten comes at level 1.
OnlineGuns MilitaryGun(Random& random) {
  OnlineGuns gun{.gun = OnlineHelpers::GetRandomGun(random), .hp = random.Range(75, 100)};
  gun.lvl = random.Chance(0.1f) ? 1 : 0;
  return gun;
}

void AddFinds(KVMRJSON& base, const Finds& finds, Settlement& lines) {
  if (finds.schemeSlot) {
    // A reference into the record: the scheme is raised in place, so the line below reads the new
    // level and not the old one.
    char& scheme = base.schm[*finds.schemeSlot];
    scheme = OnlineHelpers::GetSchemeNextLevelString(scheme)[0];
    lines.push_back(
        {.kind = Kind::Scheme, .count = OnlineHelpers::GetSchemeCurrentLevelInt(scheme), .slot = *finds.schemeSlot});
  }
  if (finds.card) {
    base.cards.free.push_back(*finds.card);
    lines.push_back({.kind = Kind::Card, .card = *finds.card});
  }
  // The drawn number indexes kGatheringPlaces, whose member pointer picks the place in the record
  // that gets the tool. The order of that table must therefore match the numbering in Finds.
  if (finds.tool) {
    (base.*kGatheringPlaces[*finds.tool].place).tls += 1;
    lines.push_back({.kind = Kind::Tool, .slot = *finds.tool});
  }
  if (finds.clover) {
    base.clvr = true;
    lines.push_back({.kind = Kind::Clover});
  }
  const struct {
    bool isFound;
    int KVMRJSON::* counter;
    Item item;
  } kOnes[] = {{finds.ticket, &KVMRJSON::tic, Item::Tickets},
               {finds.detail, &KVMRJSON::dtl, Item::Details},
               {finds.repairKit, &KVMRJSON::rpr, Item::Rprkits}};
  for (const auto& [isFound, counter, item] : kOnes) {
    if (!isFound) continue;
    base.*counter += 1;
    lines.push_back(SettlementLine::Found(item, 1));
  }
}

void AddAmounts(KVMRJSON& base, const Amounts& amounts, Settlement& lines) {
  const struct {
    int amount;
    int KVMRJSON::* counter;
    Item item;
  } kAmounts[] = {{amounts.blts, &KVMRJSON::blts, Item::Bullets}, {amounts.food, &KVMRJSON::food, Item::Food},
                  {amounts.wtr, &KVMRJSON::wtr, Item::Water},     {amounts.wood, &KVMRJSON::wood, Item::Wood},
                  {amounts.stn, &KVMRJSON::stn, Item::Stone},     {amounts.mtl, &KVMRJSON::mtl, Item::Metal},
                  {amounts.meds, &KVMRJSON::meds, Item::Medkits}, {amounts.fuel, &KVMRJSON::fuel, Item::Fuel}};
  // The stock stops at kMaxCounter however much is found.
  for (const auto& [amount, counter, item] : kAmounts) {
    if (amount <= 0) continue;
    base.*counter = std::min(base.*counter + amount, kMaxCounter);
    lines.push_back(SettlementLine::Found(item, amount));
  }
}

}  // namespace

Loot TakeLoot(KVMRJSON& base, const LootDraw& draw, const Tables& tables, Random& random) {
  const int t = draw.totalEnemies;
  // Drawn before any locked survivor joins, so the newcomers do not raise the caps of this same
  // loot.
  const Amounts amounts = draw.isBase && draw.opponent ? BaseAmounts(*draw.opponent, Count(base.ppl), random)
                                                       : HouseAmounts(draw.kind, t, random);
  const Finds finds = DrawFinds(base, draw, tables.cardData, random);
  Loot loot;
  Settlement& lines = loot.found;

  if (draw.isBase) {
    // The range check also covers an opponent without guns, where even index 0 is out of range.
    if (draw.opponent && draw.awardgunIndex >= 0 && draw.awardgunIndex < Count(draw.opponent->guns)) {
      const OnlineGuns gun = AwardGun(draw.opponent->guns[draw.awardgunIndex]);
      base.guns.push_back(gun);
      lines.push_back({.kind = Kind::GunFound, .gun = gun});
    }
    // The rating grows with the square of the defenders: 4 give 16, 8 give 64. The t5p count goes
    // up whether or not a rating is earned.
    if (!draw.offlineMode) loot.rating = t * t;
    base.t5p += 1;
  } else if (draw.kind == RaidHouseKind::Military) {
    if (base.gle == kGlobalMapEpisode) {
      // Equality makes the map line appear once, on the win that brings gl2 to 5. Later wins keep
      // counting without it.
      base.gl2 += 1;
      if (base.gl2 == kMilitaryHousesForMap) lines.push_back({.kind = Kind::QuestMap});
    }
    // One gun for about 15 defenders, but at least 1 and at most 3: 5 defenders give 1, 30 give 2,
    // 60 give 3.
    const int guns = std::clamp(Nint(static_cast<float>(t) / 15), 1, 3);
    for (int i = 0; i < guns; ++i) {
      base.guns.push_back(MilitaryGun(random));
      lines.push_back({.kind = Kind::GunFound, .gun = base.guns.back()});
    }
  }
  AddFinds(base, finds, lines);

  if (!draw.isBase && draw.kind == RaidHouseKind::People) {
    for (const LockedPlan& locked : draw.locked) {
      // Two survivors to a room. The test is repeated for each one because the list grows: with 3
      // rooms and 5 survivors one more joins, and the rest stay behind together with their guns.
      if (Count(base.ppl) >= 2 * base.rms) break;
      lines.push_back({.kind = Kind::Joined, .person = locked.person});
      lines.push_back({.kind = Kind::GunFound, .gun = locked.gun});
      base.ppl.push_back(locked.person);
      base.guns.push_back(locked.gun);
    }
  }
  AddAmounts(base, amounts, lines);
  return loot;
}

}  // namespace dunmere
