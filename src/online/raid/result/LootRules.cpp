#include "online/raid/result/LootRules.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/Math.h"
#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/items/GunText.h"
#include "online/raid/opponents/OpponentRules.h"

namespace dunmere {
namespace {

using OnlineHelpers::MakeFloat;

constexpr float kHealedShare = 0.5f;
constexpr float kZombieHealthPerLevel = 25;
constexpr float kZombieBaseHealth = 50;
constexpr int kGlobalMapEpisode = 1;
constexpr int kMilitaryHousesForMap = 5;

struct Amounts {
  int blts = 0, food = 0, wtr = 0, wood = 0, stn = 0, mtl = 0, meds = 0, fuel = 0;
};

int Nint(float value) { return RoundToInt(value); }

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

Finds DrawFinds(const KVMRJSON& base, const LootDraw& draw, const CardData& cardData, Random& random) {
  const float luck = draw.hasLucky ? 2.f : 1.f;
  const bool isMilitary = !draw.isBase && draw.kind == RaidHouseKind::Military;
  Finds finds;
  finds.detail = random.Chance(isMilitary ? 0.25f : 0.07f * luck);
  finds.repairKit = random.Chance(isMilitary ? 0.25f : 0.07f * luck);
  finds.clover = !base.clvr && random.Chance(0.03f * luck);
  finds.ticket = random.Chance(0.07f * luck);
  if (random.Chance(0.03f * luck)) finds.card = CardData::GetRandomCard(cardData, random);
  if (OnlineHelpers::HaveSchemeFreeSlot(base.schm) && random.Chance(0.03f * luck)) {
    finds.schemeSlot = OnlineHelpers::GetRandomSchemeFreeSlot(base.schm, random);
  }
  if (random.Chance(0.15f)) finds.tool = random.Range(0, 4);
  return finds;
}

OnlineGuns MilitaryGun(Random& random) {
  OnlineGuns gun{.gun = OnlineHelpers::GetRandomGun(random), .hp = random.Range(75, 100)};
  gun.lvl = random.Chance(0.1f) ? 1 : 0;
  return gun;
}

void AddFinds(KVMRJSON& base, const Finds& finds, std::vector<OnlineRaidAwardItem>& rows) {
  if (finds.schemeSlot) {
    char& scheme = base.schm[*finds.schemeSlot];
    scheme = OnlineHelpers::GetSchemeNextLevelString(scheme)[0];
    rows.push_back(
        {.kind = OnlineRaidAwardItem::Kind::Scheme,
         .icon = "icons/scheme",
         .count = SchemeLine(static_cast<GunType>(*finds.schemeSlot), OnlineHelpers::GetSchemeCurrentLevelInt(scheme)),
         .gunHP = *finds.schemeSlot});
  }
  if (finds.card) {
    base.cards.free.push_back(*finds.card);
    rows.push_back({.kind = OnlineRaidAwardItem::Kind::Card,
                    .icon = "icons/cards",
                    .count = Tr("itemCards"),
                    .card = *finds.card});
  }
  if (finds.tool) {
    struct Tool {
      CraftPlace KVMRJSON::* place;
      std::string_view code;
      std::string_view icon;
    };
    constexpr Tool kTools[] = {{&KVMRJSON::lake, "crftrod", "gathering/rod"},
                               {&KVMRJSON::well, "crftbucket", "gathering/bucket"},
                               {&KVMRJSON::frst, "crftsaw", "gathering/saw"},
                               {&KVMRJSON::mine, "crftpick", "gathering/pick"}};
    const Tool& tool = kTools[*finds.tool];
    (base.*tool.place).tls += 1;
    rows.push_back(CountRow(tool.code, 1, std::string(tool.icon)));
  }
  if (finds.clover) {
    base.clvr = true;
    rows.push_back(CountRow("clvr", 1, "icons/clover"));
  }
  if (finds.ticket) {
    base.tic += 1;
    rows.push_back(CountRow("olottotic", 1, "icons/tickets"));
  }
  if (finds.detail) {
    base.dtl += 1;
    rows.push_back(CountRow("odetails", 1, "icons/details"));
  }
  if (finds.repairKit) {
    base.rpr += 1;
    rows.push_back(CountRow("rprkit", 1, "icons/rprkits"));
  }
}

void AddAmounts(KVMRJSON& base, const Amounts& amounts, std::vector<OnlineRaidAwardItem>& rows) {
  const struct {
    int amount;
    int KVMRJSON::* counter;
    std::string_view code;
    Item item;
  } kAmounts[] = {{amounts.blts, &KVMRJSON::blts, "eventbullets", Item::Bullets},
                  {amounts.food, &KVMRJSON::food, "eventfood", Item::Food},
                  {amounts.wtr, &KVMRJSON::wtr, "eventwater", Item::Water},
                  {amounts.wood, &KVMRJSON::wood, "eventwood", Item::Wood},
                  {amounts.stn, &KVMRJSON::stn, "eventstone", Item::Stone},
                  {amounts.mtl, &KVMRJSON::mtl, "eventmetal", Item::Metal},
                  {amounts.meds, &KVMRJSON::meds, "eventmedkits", Item::Medkits},
                  {amounts.fuel, &KVMRJSON::fuel, "eventfuel", Item::Fuel}};
  for (const auto& [amount, counter, code, item] : kAmounts) {
    if (amount <= 0) continue;
    base.*counter = std::min(base.*counter + amount, kMaxCounter);
    rows.push_back(CountRow(code, amount, ItemIcon(item)));
  }
}

}  // namespace

std::vector<OnlineRaidAwardItem> CountLosses(KVMRJSON& base, const AttackLosses& losses, const Tables& tables) {
  std::vector<OnlineRaidAwardItem> rows;
  const struct {
    int start;
    int now;
    std::string_view code;
    Item item;
  } kSpent[] = {{losses.startBullets, base.blts, "eventbullets", Item::Bullets},
                {losses.startMedkits, base.meds, "eventmedkits", Item::Medkits},
                {losses.startFuel, base.fuel, "eventfuel", Item::Fuel}};
  for (const auto& [start, now, code, item] : kSpent) {
    if (start != now) rows.push_back(CountRow(code, start - now, ItemIcon(item)));
  }
  for (const OnlinePeople& person : losses.lostPeople) rows.push_back(PersonRow(person, tables));
  for (const OnlinePeople& person : losses.lostPeople) {
    const auto gun = std::ranges::find(base.guns, person.id, &OnlineGuns::own);
    if (gun == base.guns.end()) continue;
    if (!base.ppl.empty()) {
      gun->own.clear();
    } else {
      rows.push_back(GunRow(*gun, tables));
      base.guns.erase(gun);
    }
  }
  for (const OnlineZZ& zombie : losses.lostZombies) rows.push_back(ZombieRow(zombie, tables));
  return rows;
}

float HealWounds(OnlineZZ& zombie, float health) {
  const float stored = MakeFloat(zombie.hp);
  const float healed = health + (stored - health) * kHealedShare;
  zombie.hp = FormatFixed(healed, 1);
  zombie.lvl = std::clamp(Nint((healed - kZombieBaseHealth) / kZombieHealthPerLevel + 1), 1, kMaxZombieLevel);
  return healed;
}

Loot TakeLoot(KVMRJSON& base, const LootDraw& draw, const Tables& tables, Random& random) {
  const int t = draw.totalEnemies;
  const Amounts amounts = draw.isBase && draw.opponent ? BaseAmounts(*draw.opponent, Count(base.ppl), random)
                                                       : HouseAmounts(draw.kind, t, random);
  const Finds finds = DrawFinds(base, draw, tables.cardData, random);
  Loot loot;
  std::vector<OnlineRaidAwardItem>& rows = loot.found;

  if (draw.isBase) {
    if (draw.opponent && draw.awardgunIndex >= 0 && draw.awardgunIndex < Count(draw.opponent->guns)) {
      const OnlineGuns gun = AwardGun(draw.opponent->guns[draw.awardgunIndex]);
      base.guns.push_back(gun);
      rows.push_back(GunRow(gun, tables));
    }
    if (!draw.offlineMode) loot.rating = t * t;
    base.t5p += 1;
  } else if (draw.kind == RaidHouseKind::Military) {
    if (base.gle == kGlobalMapEpisode) {
      base.gl2 += 1;
      if (base.gl2 == kMilitaryHousesForMap)
        rows.push_back(OnlineRaidAwardItem::Plain(Tr("glmap") + "  (1)", "icons/raid"));
    }
    const int guns = std::clamp(Nint(static_cast<float>(t) / 15), 1, 3);
    for (int i = 0; i < guns; ++i) {
      base.guns.push_back(MilitaryGun(random));
      rows.push_back(GunRow(base.guns.back(), tables));
    }
  }
  AddFinds(base, finds, rows);

  if (!draw.isBase && draw.kind == RaidHouseKind::People) {
    for (const LockedPlan& locked : draw.locked) {
      if (Count(base.ppl) >= 2 * base.rms) break;
      rows.push_back(PersonRow(locked.person, tables));
      rows.push_back(GunRow(locked.gun, tables));
      base.ppl.push_back(locked.person);
      base.guns.push_back(locked.gun);
    }
  }
  AddAmounts(base, amounts, rows);
  return loot;
}

}  // namespace dunmere
