#pragma once

#include <string>
#include <vector>

#include "data/records/Enums.h"

namespace dunmere {

DUNMERE_ENUM(CardType, Survivor, Zombie, Defend, Additional, HalfSpec, HalfGun)
DUNMERE_ENUM(CardAbility, None, Bullets, Medkit, Energy, Brains, Armor, Repair)
DUNMERE_ENUM(CardSpec, None, Mechanic, Sniper, Strong, Medic, Shuler)

/// Not numbered like FenceType.
DUNMERE_ENUM(CardDefend, None, Mina, Provoloka, WoodWall, StoneWall, MetalWall, ZhbWall, ElectroWall, Koster, Turret)

/// Not numbered like GunType, and without the flamethrower.
DUNMERE_ENUM(CardGun, None, AK47, DE, Dragunov, Glock, Ingram, Ithaca, M16, M21, Makarov, Mossberg, MP5, Remington,
             Winchester, AKS74, Zastava, Colt, SigSauer, Mosin, Tokarev, Bat, BatwSpikes, FireAxe, Katana, Machete,
             Plank, SledgeA, Wrench, AKS74Spetsnaz, AN94Abakan, AR15, ASVAL, BarretM82, DegtyaryovDP, FamasG2, FNF2000,
             FNFAL, FNMinimi, GalilAR, GalilMAR, GalilSniper, HK33, HKG36Sniper, HKPSG1, HKUSP, L1A1, L85A2, LR300,
             Madsen, PP19Bizon, RomakPSL, SpringfieldM1903, VSSVintorez, XM21)

/// One card. The fields that its type does not use stay 0.
struct CardOptions {
  int lv = 0;  ///< A zombie's level, shown one higher.
  int sk = 0;  ///< A survivor's or zombie's picture.
  std::string id;
  CardType tp = CardType::Survivor;
  CardAbility ab = CardAbility::None;
  CardGun gn = CardGun::None;
  CardDefend df = CardDefend::None;
  CardSpec sp = CardSpec::None;

  DUNMERE_FIELDS(lv, sk, id, tp, ab, gn, df, sp)
  bool operator==(const CardOptions&) const = default;
};

struct PlayerCards {
  std::vector<CardOptions> pack;  ///< The deck.
  std::vector<CardOptions> free;  ///< Every other card.

  DUNMERE_FIELDS(pack, free)
  bool operator==(const PlayerCards&) const = default;
};

}  // namespace dunmere
