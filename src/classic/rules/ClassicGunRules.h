#pragma once

#include "data/classic/KVMRXML.h"
#include "data/tables/GunsData.h"

// The classic game's firearms: one row each, shared by the home, the raid and the meeting.

namespace dunmere::classic {

/// How a gun is upgraded and how large its picture is shown.
enum class UpgradeClass { Pistol, Ingram, Submachine, Long };

/// The way a survivor holds a gun: the animation layer, 1 to 6.
enum class Pose { None = 0, Pistol = 1, Ingram = 2, Rifle = 3, Kalashnikov = 4, Carbine = 5, Shotgun = 6 };

struct ClassicGun {
  UpgradeClass upgrade = UpgradeClass::Long;
  float pictureScale = 1;
  float tradeValue = 0;  ///< A gun's worth in trade for each level.
  Pose pose = Pose::None;
  bool automatic = false;  ///< A survivor may fire it faster.
};

/// The last of the firearms that the classic game uses; it uses all from `AK47` to it.
inline constexpr GunType kLastClassicGun = GunType::Tokarev;
inline constexpr int kClassicGunCount = ToIndex(kLastClassicGun) + 1;

bool IsClassicGun(GunType type);
/// A non-classic type is worth nothing, has no pose, and upgrades as a long gun.
const ClassicGun& ClassicGunOf(GunType type);

bool IsShotgun(GunType type);
/// The player only ever holds one of these.
bool IsSniperRifle(GunType type);
/// The five rifles a new character may start with, in order.
inline constexpr GunType kStartingRifles[] = {GunType::Dragunov, GunType::M21, GunType::Remington, GunType::Mosin,
                                              GunType::Tokarev};
/// The five pistols a newcomer may bring, in order.
inline constexpr GunType kNewcomerPistols[] = {GunType::Makarov, GunType::DE, GunType::Glock, GunType::Colt,
                                               GunType::SigSauer};

enum class Shooter { Player, Survivor };

/// A gun's numbers in a fighter's hands at its level.
struct ClassicGunStats {
  static ClassicGunStats Of(const GunSpecs& row, int lvl, Shooter shooter);

  float distance = 0;  ///< Scene units.
  float fireRate = 0;  ///< Seconds between two shots.
  int damage = 0;
  int clipsize = 0;
};

/// The numbers the upgrade panel shows for a gun at a level.
struct ShownGunStats {
  static ShownGunStats Of(const GunSpecs& row, int lvl);

  int range = 0;
  int rate = 0;
  int clip = 0;
  int damage = 0;
};

struct UpgradePrice {
  int wood = 0;
  int metal = 0;
  bool operator==(const UpgradePrice&) const = default;
};

UpgradePrice UpgradePriceOf(GunType type, int lvl);

/// The gun the upgrade panel shows for a remembered selection: the last one when the list has shrunk, -1 for none.
int ClampGunIndex(const KVMRXML& record, int index);
bool CanUpgradeGun(const KVMRXML& record, int index);
/// Pays and raises the gun one level; false, changing nothing, when it cannot.
bool UpgradeGun(KVMRXML& record, int index);

/// The gun someone carries, or null.
Guns* GunOf(KVMRXML& record, std::string_view id);
const Guns* GunOf(const KVMRXML& record, std::string_view id);

}  // namespace dunmere::classic
