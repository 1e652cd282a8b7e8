/*
 * Answers questions about weapons from one table indexed by GunType: names, poses, repair, random
 * choice and price. The lookups by type go through RowOf, which gives an empty row for a number
 * outside the enumeration. Price works the other way, from a name, and falls back to the Item
 * names when no weapon matches. The random pools are separate lists, so a new weapon needs a table
 * row and, where it fits, a place in the pools.
 */
#include "data/rules/OnlineHelpers.h"

namespace dunmere::OnlineHelpers {
namespace {

// Decides how well one gun serves to repair another. Unknown comes from the default row, not from
// a weapon in the table.
enum RepairClass { Unknown, Pistol, Rifle, Shotgun, Automatic, BluntMelee, HeavyMelee, Flamethrower };

struct GunRow {
  std::string_view name;
  RepairClass repairClass = Unknown;
  int layer = 0;
  int gunsmithCost = 0;
  float baseValue = 0;
};

// In the order of GunType.
constexpr GunRow kGuns[] = {
    {"AK-47", Automatic, 4, 60, 30},
    {"Desert Eagle", Pistol, 1, 38, 19},
    {"Dragunov", Rifle, 3, 66, 33},
    {"Glock", Pistol, 1, 34, 17},
    {"Ingram", Automatic, 2, 46, 23},
    {"Ithaca", Shotgun, 6, 76, 38},
    {"M16", Automatic, 5, 60, 30},
    {"M21", Rifle, 3, 66, 33},
    {"Makarov", Pistol, 1, 30, 15},
    {"Mossberg", Shotgun, 6, 76, 38},
    {"MP5", Automatic, 5, 54, 27},
    {"Remington", Rifle, 3, 66, 33},
    {"Winchester", Shotgun, 6, 76, 38},
    {"AKS-74", Automatic, 5, 54, 27},
    {"Zastava", Automatic, 5, 54, 27},
    {"Colt", Pistol, 1, 34, 17},
    {"Sig Sauer", Pistol, 1, 34, 17},
    {"Mosin", Rifle, 3, 66, 33},
    {"Tokarev", Rifle, 3, 66, 33},
    {"Bat", BluntMelee, 7, 20, 10},
    {"BatwSpikes", BluntMelee, 7, 30, 15},
    {"FireAxe", HeavyMelee, 7, 50, 25},
    {"Katana", HeavyMelee, 7, 50, 25},
    {"Machete", HeavyMelee, 7, 50, 25},
    {"Plank", BluntMelee, 7, 20, 10},
    {"SledgeA", HeavyMelee, 7, 50, 25},
    {"Wrench", HeavyMelee, 7, 30, 15},
    {"Flamethrower", Flamethrower, 5, 120, 60},
    {"AKS-74 Spetsnaz", Automatic, 5, 60, 27},
    {"AN-94 Abakan", Automatic, 4, 60, 27},
    {"AR-15", Automatic, 5, 60, 27},
    {"AS VAL", Automatic, 4, 60, 23},
    {"Barret M82", Rifle, 3, 76, 60},
    {"Degtyaryov DP", Automatic, 5, 60, 38},
    {"Famas G2", Automatic, 5, 60, 30},
    {"FN F2000", Automatic, 5, 60, 30},
    {"FN FAL", Automatic, 5, 60, 30},
    {"FN Minimi", Automatic, 5, 60, 38},
    {"Galil AR", Automatic, 5, 60, 30},
    {"Galil MAR", Automatic, 5, 60, 30},
    {"Galil Sniper", Rifle, 3, 66, 33},
    {"HK33", Automatic, 5, 60, 30},
    {"HK G36 Sniper", Rifle, 3, 66, 33},
    {"HK PSG1", Rifle, 3, 66, 38},
    {"HK USP", Pistol, 1, 34, 17},
    {"L1A1", Automatic, 4, 60, 27},
    {"L85A2", Automatic, 5, 60, 27},
    {"LR-300", Automatic, 5, 60, 27},
    {"Madsen", Automatic, 5, 60, 27},
    {"PP-19 Bizon", Automatic, 5, 60, 38},
    {"Romak PSL", Rifle, 3, 66, 33},
    {"Springfield M1903", Rifle, 3, 66, 33},
    {"VSS Vintorez", Rifle, 3, 76, 38},
    {"XM21", Rifle, 3, 66, 33},
};
// Catches a missing or surplus row, but not two rows in the wrong order, which would swap the
// weapons' names and values.
static_assert(Count(kGuns) == kGunCount);

constexpr float kSameGunShare = 0.65f;
constexpr float kSameClassShare = 0.4f;
constexpr float kSameFamilyShare = 0.25f;
constexpr float kScrapShare = 0.1f;

constexpr float kTraderRate = 0.5f;
constexpr float kPlayerRate = 0.4f;
constexpr float kValuePerCondition = 0.25f;

// Returns a copy, yet the name in it stays valid because it views a string literal.
GunRow RowOf(GunType gun) { return InRange(gun) ? kGuns[ToIndex(gun)] : GunRow{}; }

float UnitValue(Item item) {
  using enum Item;
  switch (item) {
    case Bullets:
    case Food:
    case Water:
    case Metal:
    case Medkits: return 1.2f;
    case Wood:
    case Stone: return 1.1f;
    case Fuel: return 3;
    case Details: return 100;
    case Rprkits: return 35;
    case Cards:
    case Scheme: return 50;
    case Tickets:
    // Guns are priced by their own names from the table, so the Item itself is worth 0 here, as
    // are tickets.
    case Gun: break;
  }
  return 0;
}

}  // namespace

std::string_view GunName(GunType gun) { return RowOf(gun).name; }
bool GunIsShotgun(GunType gun) { return RowOf(gun).repairClass == Shotgun; }
bool GunIsRifle(GunType gun) { return RowOf(gun).repairClass == Rifle; }
bool GunIsMelee(GunType gun) { return RowOf(gun).repairClass == BluntMelee || RowOf(gun).repairClass == HeavyMelee; }
int GunLayer(GunType gun) { return RowOf(gun).layer; }
int GunnerRepairCost(GunType gun) { return RowOf(gun).gunsmithCost; }

float GunRepairKoeff(GunType repaired, GunType donor) {
  // Comes before the range check, so two equal numbers count as the same gun even when they are
  // unknown.
  if (repaired == donor) return kSameGunShare;
  // Without this, two different unknown guns would share the class Unknown and get 0.4, and an
  // unknown one would pass for a firearm.
  if (!InRange(repaired) || !InRange(donor)) return kScrapShare;
  if (RowOf(repaired).repairClass == RowOf(donor).repairClass) return kSameClassShare;
  // The families are melee and everything else. An M16 takes 0.4 from an MP5, 0.25 from a Glock
  // and 0.1 from a Bat.
  return GunIsMelee(repaired) == GunIsMelee(donor) ? kSameFamilyShare : kScrapShare;
}

GunType GetRandomPistol(Random& random) {
  using enum GunType;
  constexpr GunType kPistols[] = {Makarov, DE, Glock, SigSauer, Colt, HKUSP};
  return random.Pick(kPistols);
}

GunType GetRandomShotgun(Random& random) {
  using enum GunType;
  constexpr GunType kShotguns[] = {Winchester, Ithaca, Mossberg};
  return random.Pick(kShotguns);
}

GunType GetRandomBadGun(Random& random) {
  using enum GunType;
  // The pistols and the weaker melee weapons. None of them is in the pool of GetRandomBestGun.
  constexpr GunType kBad[] = {Makarov, DE, Glock, SigSauer, Colt, HKUSP, Bat, BatwSpikes, Plank, Wrench};
  return random.Pick(kBad);
}

GunType GetRandomBestGun(Random& random) {
  using enum GunType;
  // FireAxe, Katana, Machete and SledgeA are in neither this pool nor the bad one, so of these
  // functions only GetRandomGun can give them.
  constexpr GunType kBest[] = {
      AK47,    AKS74,         Dragunov,         Flamethrower, Ingram,    Ithaca,       M16,
      M21,     Mosin,         Mossberg,         MP5,          Remington, Tokarev,      Winchester,
      Zastava, AKS74Spetsnaz, AN94Abakan,       AR15,         ASVAL,     DegtyaryovDP, FamasG2,
      FNF2000, FNFAL,         FNMinimi,         GalilAR,      GalilMAR,  HK33,         L1A1,
      L85A2,   LR300,         Madsen,           PP19Bizon,    BarretM82, GalilSniper,  HKG36Sniper,
      HKPSG1,  RomakPSL,      SpringfieldM1903, VSSVintorez,  XM21};
  return random.Pick(kBest);
}

// Relies on the enumeration running from 0 without gaps, so that each number drawn is a weapon.
GunType GetRandomGun(Random& random) { return static_cast<GunType>(random.Range(0, kGunCount)); }

// For a gun, half of the rate's effect at most comes from a fixed base and a condition part that
// are added before the level is applied. A player's AK-47 at condition 100 and level 1 is 0.4 * 30
// + 0.4 * 100 * 0.25 = 22, doubled to 44; a trader's is 55.
float Price(std::string_view name, bool isTraders, int hp, int level) {
  const float rate = isTraders ? kTraderRate : kPlayerRate;
  float value = 0;
  if (const auto* gun = std::ranges::find(kGuns, name, &GunRow::name); gun != std::end(kGuns)) {
    // A broken gun has condition -1 and is clamped to 0, so it keeps its base value and loses
    // nothing more.
    const auto condition = static_cast<float>(std::clamp(hp, 0, kFullCondition));
    value = rate * gun->baseValue + rate * condition * kValuePerCondition;
  } else if (const std::optional<Item> item = ParseEnum<Item>(name)) {
    // Condition plays no part for goods: a trader's fuel is 0.5 * 3 = 1.5 per unit.
    value = rate * UnitValue(*item);
  }
  // Doubles the value once per level, for goods as well as guns. With the level held to 99 the
  // result still fits in a float, and a negative level cannot lower the price.
  return std::ldexp(value, std::clamp(level, 0, kMaxGunLevel));
}

}  // namespace dunmere::OnlineHelpers
