#pragma once

#include "core/Random.h"
#include "data/records/SubRecords.h"

namespace dunmere {

inline constexpr float kDamagePerStrength = 3;

/// A survivor's stat points and health in a fight. Nothing of it goes back into a record.
struct Vitals {
  enum class Outcome { Dodged, Hurt, Rescued, RescuedForFree, Killed };

  /// At full health.
  explicit Vitals(const OnlinePeople& person);

  /// Takes the stat points as they are now. Wounds stay.
  void ReadStats(const OnlinePeople& person);
  float MaxHealth() const;
  float HandDamage() const;

  /// A hit that takes the health below 0 calls for one of `medkits`.
  Outcome TakeDamage(float damageHit, int& medkits, bool rescueCanFail, Random& random);
  /// Whether a hit misses him, for `roll`, a random value from 0 to 1.
  bool Dodges(float roll) const;
  /// `TakeDamage` of a hit that has not been dodged.
  Outcome Wound(float damageHit, int& medkits, bool rescueCanFail, Random& random);

  int ST = 0;
  int HP = 0;
  int LV = 0;
  PeopleSpec spec = PeopleSpec::None;
  float Health = 0;
};

}  // namespace dunmere
