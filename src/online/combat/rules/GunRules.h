#pragma once

#include "core/Random.h"
#include "data/records/SubRecords.h"
#include "data/tables/GunsData.h"

namespace dunmere {

/// The condition of a gun that no longer works.
inline constexpr int kBrokenGun = -1;

/// A weapon in one survivor's hands: its table row after its level, his strength and his specialisation.
struct WeaponStats {
  static WeaponStats Of(const GunSpecs& row, int gunlvl, int strength, PeopleSpec spec);

  float distance = 0;
  /// Seconds between two attacks.
  float fireRate = 0;
  float damage = 0;
  int clipsize = 0;
};

/// A melee weapon deals half its damage when worn out.
float StrikeDamage(float damage, int condition);

/// The wear of one shot, pellet or strike. A gun worn to 0 is broken.
void WearGun(OnlineGuns& gun, Random& random);
/// Whether the shot just fired jams the gun.
bool RollJam(const OnlineGuns& gun, Random& random);
/// How many tries it takes to clear a jam.
int JamAttempts(int condition);

/// Degrees above the horizontal at which something at `offset` is seen by one who has turned to it.
float Elevation(Vec2 offset);
/// Whether a gun can be raised or lowered that far.
bool GoodAngle(float elevation);

}  // namespace dunmere
