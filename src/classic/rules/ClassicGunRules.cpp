/*
 * Works out what the classic guns do at each level, what the next level costs, and which gun
 * belongs to whom. A fixed table gives each gun type its upgrade class, pose and automatic fire,
 * and the stats come from a GunSpecs row scaled by level. Fighting and display have separate
 * formulas, while upgrades are paid straight from the record.
 */
#include "classic/rules/ClassicGunRules.h"

#include <algorithm>
#include <array>

#include "core/Math.h"

namespace dunmere::classic {
namespace {

constexpr float kStepPerLevel = 0.05f;
constexpr float kPlayerFireFloor = 0.5f;
constexpr float kAutomaticFireFloor = 0.1f;
constexpr float kShownRangeUnit = 10;
constexpr float kShownRateShots = 4;

constexpr ClassicGun kPistol{UpgradeClass::Pistol, 0.5f, 1.1f, Pose::Pistol};
constexpr ClassicGun kSubmachine{UpgradeClass::Submachine, 0.8f, 1.9f, Pose::Carbine, true};
constexpr ClassicGun kRifle{UpgradeClass::Long, 1, 2.2f, Pose::Rifle};
constexpr ClassicGun kShotgunRow{UpgradeClass::Long, 1, 2.5f, Pose::Shotgun};
constexpr ClassicGun kNoGun{};

/// In the order of GunType, from AK47 to Tokarev.
constexpr std::array<ClassicGun, kClassicGunCount> kTable = {{
    {UpgradeClass::Long, 1, 2, Pose::Kalashnikov, true},  // AK47
    {UpgradeClass::Pistol, 0.5f, 1.2f, Pose::Pistol},     // DE
    kRifle,                                               // Dragunov
    kPistol,                                              // Glock
    {UpgradeClass::Ingram, 0.7f, 1.5f, Pose::Ingram, true},
    kShotgunRow,                                      // Ithaca
    {UpgradeClass::Long, 1, 2, Pose::Carbine, true},  // M16
    kRifle,                                           // M21
    {UpgradeClass::Pistol, 0.5f, 1, Pose::Pistol},    // Makarov
    kShotgunRow,                                      // Mossberg
    kSubmachine,                                      // MP5
    kRifle,                                           // Remington
    kShotgunRow,                                      // Winchester
    kSubmachine,                                      // AKS74
    kSubmachine,                                      // Zastava
    kPistol,                                          // Colt
    kPistol,                                          // SigSauer
    kRifle,                                           // Mosin
    kRifle,                                           // Tokarev
}};

// Growth is linear on the base, not compounded: a base of 30 at level 5 has 4 steps and gives 30 +
// 30 * 0.05 * 4 = 36.
int Scaled(float base, int steps) { return RoundToInt(base + base * kStepPerLevel * static_cast<float>(steps)); }

// One template serves both overloads of GunOf, so a const record yields a const gun. The first gun
// with that owner wins, and null means none. The pointer leads into the record's own list, so it
// shouldn't be kept across changes to that list.
template <class Record>
auto* FindGunOf(Record& record, std::string_view id) {
  const auto found = std::ranges::find(record.guns, id, &Guns::Owner);
  return found == record.guns.end() ? nullptr : &*found;
}

}  // namespace

bool IsClassicGun(GunType type) { return ToIndex(type) >= 0 && ToIndex(type) < kClassicGunCount; }

// Types outside the table get a shared default entry, so callers can read the result without
// checking the type first.
const ClassicGun& ClassicGunOf(GunType type) { return IsClassicGun(type) ? kTable[ToIndex(type)] : kNoGun; }

bool IsShotgun(GunType type) { return ClassicGunOf(type).pose == Pose::Shotgun; }

bool IsSniperRifle(GunType type) { return std::ranges::find(kStartingRifles, type) != std::end(kStartingRifles); }

ClassicGunStats ClassicGunStats::Of(const GunSpecs& row, int lvl, Shooter shooter) {
  // Level 1 is the base, with no steps added.
  const int steps = lvl - 1;
  const float n = static_cast<float>(steps);
  const float reach = row.distance / GunSpecs::kDistancePerUnit;
  // The fire rate is a time that shrinks with level, so it needs a lower bound: a base of 1
  // reaches 0.5 at level 11 and would reach zero at level 21. Only a survivor with an automatic
  // gun may go down to 0.1. A base already under the bound is raised to it even at level 1.
  const float floor =
      shooter == Shooter::Survivor && ClassicGunOf(row.type).automatic ? kAutomaticFireFloor : kPlayerFireFloor;
  return {
      .distance = static_cast<float>(RoundToInt(reach + reach * kStepPerLevel * n)),
      .fireRate = std::max(row.firerate - row.firerate * kStepPerLevel * n, floor),
      .damage = Scaled(static_cast<float>(row.damage), steps),
      .clipsize = Scaled(static_cast<float>(row.clipsize), steps),
  };
}

// Here the rate is turned round so that a higher number means faster: 0.5 gives 4 / 0.5 = 8, and
// at level 3 8.8, shown as 9. The row's fire rate must not be zero.
ShownGunStats ShownGunStats::Of(const GunSpecs& row, int lvl) {
  const int steps = lvl - 1;
  return {
      .range = Scaled(row.distance / kShownRangeUnit, steps),
      .rate = Scaled(kShownRateShots / row.firerate, steps),
      .clip = Scaled(static_cast<float>(row.clipsize), steps),
      .damage = Scaled(static_cast<float>(row.damage), steps),
  };
}

// Takes the level the gun has now, not the one it will reach. At level 2 a pistol costs 6 and 8,
// an Ingram 8 and 12, and the rest 16 and 20.
UpgradePrice UpgradePriceOf(GunType type, int lvl) {
  switch (ClassicGunOf(type).upgrade) {
    case UpgradeClass::Pistol: return {RoundToInt(1.5f * static_cast<float>(lvl) + 3), 2 * lvl + 4};
    case UpgradeClass::Ingram: return {2 * lvl + 4, 3 * lvl + 6};
    case UpgradeClass::Submachine:
    case UpgradeClass::Long: break;
  }
  return {4 * lvl + 8, 5 * lvl + 10};
}

int ClampGunIndex(const KVMRXML& record, int index) {
  // An empty list must be caught first, as clamp needs a lower bound no greater than the upper
  // one. CanUpgradeGun turns the resulting -1 down.
  return record.guns.empty() ? -1 : std::clamp(index, 0, Count(record.guns) - 1);
}

bool CanUpgradeGun(const KVMRXML& record, int index) {
  if (index < 0 || index >= Count(record.guns)) return false;
  const Guns& gun = record.guns[index];
  const UpgradePrice price = UpgradePriceOf(gun.Gun, gun.Lvl);
  return record.actions >= 1 && record.wood >= price.wood && record.metal >= price.metal;
}

bool UpgradeGun(KVMRXML& record, int index) {
  if (!CanUpgradeGun(record, index)) return false;
  Guns& gun = record.guns[index];
  // Read before the level goes up, so the charge equals the price that was just checked.
  const UpgradePrice price = UpgradePriceOf(gun.Gun, gun.Lvl);
  record.wood -= price.wood;
  record.metal -= price.metal;
  record.actions -= 1;
  gun.Lvl += 1;
  // Reached by the upgrade from level 9 to 10; later upgrades set the flag again without effect.
  if (gun.Lvl >= 10) record.ach4complete = true;
  return true;
}

Guns* GunOf(KVMRXML& record, std::string_view id) { return FindGunOf(record, id); }
const Guns* GunOf(const KVMRXML& record, std::string_view id) { return FindGunOf(record, id); }

}  // namespace dunmere::classic
