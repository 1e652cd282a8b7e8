#pragma once

#include "data/records/Enums.h"

// All of these are stored as their numbers: add new values at the end only.

namespace dunmere {

DUNMERE_ENUM(GunType, AK47, DE, Dragunov, Glock, Ingram, Ithaca, M16, M21, Makarov, Mossberg, MP5, Remington,
             Winchester, AKS74, Zastava, Colt, SigSauer, Mosin, Tokarev, Bat, BatwSpikes, FireAxe, Katana, Machete,
             Plank, SledgeA, Wrench, Flamethrower, AKS74Spetsnaz, AN94Abakan, AR15, ASVAL, BarretM82, DegtyaryovDP,
             FamasG2, FNF2000, FNFAL, FNMinimi, GalilAR, GalilMAR, GalilSniper, HK33, HKG36Sniper, HKPSG1, HKUSP, L1A1,
             L85A2, LR300, Madsen, PP19Bizon, RomakPSL, SpringfieldM1903, VSSVintorez, XM21)

/// Mina is a mine, Provoloka barbed wire, Zhb reinforced concrete and Koster a campfire.
DUNMERE_ENUM(FenceType, Mina, Provoloka, WoodWall, StoneWall, MetalWall, ZhbWall, ElectroWall, Koster, Turret)

DUNMERE_ENUM(ZombieType, Normal, Toxic, Speedy, Skeleton)

DUNMERE_ENUM(PeopleSpec, None, Veterinar, Mechanic, Trader, Scout, Hunter, Builder, Sniper, Strong, Lucky, Medic)

inline constexpr int kGunCount = kEnumCount<GunType>;

}  // namespace dunmere
