/*
 * Builds and resets whole bases: for a new account, for the first offline game, after a loss and
 * after a win. Each path settles the stock and the people first and arms the last survivor
 * afterwards, since a gun refers to its holder by id. Fields that a reset does not assign keep
 * their values, so a field added to the base has to be considered in both GameOverData and
 * WinData.
 */
#include "core/NumberText.h"
#include "data/cards/CardData.h"
#include "data/rules/OnlineHelpers.h"
#include "data/tables/Names.h"

namespace dunmere::OnlineHelpers {
namespace {

constexpr Vec2 kFirstPosition{5.7f, -3.8f};
constexpr int kFirstBullets = 200;
constexpr int kFirstSupplies = 10;

constexpr float kShareKept = 0.5f;
constexpr float kShareKeptWithSafe = 0.8f;
constexpr int kLeastBulletsKept = 10;
constexpr int kLeastMedkitsKept = 3;

// Strength, health and dodge points stay at 0, as does the battle team mark. The position becomes
// text, so 5.7 is stored as "5.700".
OnlinePeople Survivor(std::string id, std::string name, int skin, Vec2 position, PeopleSpec spec) {
  return {.name = std::move(name),
          .skin = skin,
          .id = std::move(id),
          .posx = FormatFixed(position.x, 3),
          .posy = FormatFixed(position.y, 3),
          .lvl = 1,
          .exp = FormatFixed(0, 2),
          .spec = spec};
}

// Needs at least one survivor, because back() on an empty list is undefined. Call it right after
// adding the person who is to hold the gun.
void ArmLastSurvivor(KVMRJSON& base, GunType gun) { base.guns.push_back({gun, base.ppl.back().id, kFullCondition, 0}); }

/// The score, the battle stock, the rides and the global quest.
void ResetRun(KVMRJSON& base) {
  base.kill = base.lost = base.bb = base.bm = base.rd = 0;
  base.gle = base.gl2 = base.gl3 = base.gl6 = 0;
  base.gl7p = FormatFixed(0, 2);
  base.rds.clear();
  base.gl7z.clear();
}

/// The first day's stock and one survivor, as yet unarmed.
void StartFirstDay(KVMRJSON& base, const Names& names, Random& random) {
  ResetRun(base);
  base.isd = true;
  base.day = base.rms = 1;
  base.blts = kFirstBullets;
  base.food = base.wtr = base.wood = base.stn = base.mtl = base.meds = kFirstSupplies;
  base.ppl = {NewSurvivor(GenerateShortID(random), kFirstPosition, names, random)};
}

void ShrinkStock(KVMRJSON& b, Random& random) {
  const float share = b.safe >= 1 ? kShareKeptWithSafe : kShareKept;
  const auto least = [&](int value) { return RoundToInt(share * static_cast<float>(value)); };
  // The upper bound is not drawn: of 100 wood, 50 to 99 remain, or 80 to 99 with a safe.
  for (int* counter : {&b.blts, &b.food, &b.wtr, &b.wood, &b.stn, &b.mtl, &b.meds, &b.fuel, &b.trp, &b.fltr, &b.tic}) {
    *counter = random.Range(least(*counter), *counter);
  }
  // Workers and tools at the places are left alone; only the stock and last night's yield change.
  for (CraftPlace* place : {&b.lake, &b.well, &b.frst, &b.mine}) {
    place->last = 0;
    place->ttl = random.Range(least(place->ttl), place->ttl);
  }
  // The + 1 makes it possible to keep every worker: of 10, 5 to 10 stay without a safe.
  b.wrkrs = random.Range(least(b.wrkrs), b.wrkrs + 1);
  // These floors follow the draws and can also raise a stock: a base with no bullets ends up with
  // 10.
  b.blts = std::max(b.blts, kLeastBulletsKept);
  b.meds = std::max(b.meds, kLeastMedkitsKept);
}

// Appends to whoever is still in the list, so the heir is the last survivor when the gun is handed
// out.
void AddHeir(KVMRJSON& base, const Names& names, Random& random) {
  constexpr GunType kGuns[] = {GunType::Makarov, GunType::DE, GunType::Glock};
  const int skin = random.Range(0, kLookCount);
  const GunType gun = random.Pick(kGuns);
  std::string id = GenerateShortID(random);
  std::string name = names.GenerateName(random);
  const Vec2 position{random.Range(5.01f, 6.51f), -4};
  base.ppl.push_back(Survivor(std::move(id), std::move(name), skin, position, GenerateSpec(random)));
  ArmLastSurvivor(base, gun);
}

OnlineTrader ModestTrader(Random& random) {
  constexpr float kFuelChance = 0.25f;
  constexpr float kRareGoodsChance = 0.03f;
  OnlineTrader trader;
  trader.blts = random.Range(5, 62);
  for (int* counter : {&trader.food, &trader.wtr}) *counter = random.Range(5, 31);
  for (int* counter : {&trader.wood, &trader.stn, &trader.mtl}) *counter = random.Range(5, 38);
  trader.meds = random.Range(2, 16);
  // Gives 0 to 2 guns, each then overwritten by a drawn one.
  trader.guns.resize(random.Range(0, 3));
  for (OnlineGuns& gun : trader.guns) gun = UsedGun(random);
  if (random.Chance(kRareGoodsChance)) trader.dtl = 1;
  if (random.Chance(kFuelChance)) trader.fuel = random.Range(0, 12);
  if (random.Chance(kRareGoodsChance)) trader.rpr = 1;
  return trader;
}

}  // namespace

OnlineGuns UsedGun(Random& random) {
  constexpr float kUpgradedChance = 0.1f;
  const int level = random.Chance(kUpgradedChance) ? 1 : 0;
  // The condition runs from 0 to 100, so a gun made here is never in the broken state of -1.
  return {.gun = GetRandomGun(random), .hp = random.Range(0, kFullCondition + 1), .lvl = level};
}

OnlinePeople NewSurvivor(std::string id, Vec2 position, const Names& names, Random& random) {
  std::string name = names.GenerateName(random);
  const int skin = random.Range(0, kLookCount);
  return Survivor(std::move(id), std::move(name), skin, position, GenerateSpec(random));
}

KVMRJSON CreateEmptyKVMR(const Names& names, Random& random) {
  KVMRJSON base;
  StartFirstDay(base, names, random);
  ArmLastSurvivor(base, GetRandomPistol(random));
  // StartFirstDay has set this to "0.00"; a new account stores it empty, and FirstBase puts the
  // number back.
  base.gl7p.clear();
  return base;
}

KVMRJSON FirstBase(const Names& names, Random& random) {
  KVMRJSON base = CreateEmptyKVMR(names, random);
  base.gl7p = FormatFixed(0, 2);
  base.cards.pack = CardData::DefaultCardsPack(random);
  return base;
}

void GameOverData(KVMRJSON& base, const Names& names, Random& random) {
  ShrinkStock(base, random);
  // The guns must go before AddHeir, or the heir's own gun would be cleared with them.
  base.guns.clear();
  AddHeir(base, names, random);
  base.day = 0;
  base.isd = base.raid = false;
  base.trdr = ModestTrader(random);
  ResetRun(base);
}

void WinData(KVMRJSON& base, const Names& names, Random& random) {
  base.fuel = base.btl = base.ticz = 0;
  base.dro = base.car = base.safe = base.tls = base.stnk = base.trp = base.fltr = 0;
  base.bn = base.zgn = base.gen = base.ant = 0;
  base.bnt.clear();
  // One character for each GunType, at the index of its number.
  base.schm.assign(kGunCount, kNoScheme);
  base.guns.clear();
  base.zmbs.clear();
  base.fncs.clear();
  base.wnt.clear();
  base.lake = base.well = base.frst = base.mine = {};
  // Replaces the whole list of people, so only the new survivor is left to be armed below.
  StartFirstDay(base, names, random);
  ArmLastSurvivor(base, GunType::Makarov);
}

}  // namespace dunmere::OnlineHelpers
