#pragma once

#include <optional>

#include "core/Random.h"
#include "data/records/Kinds.h"

namespace dunmere {

struct WaveZombie {
  ZombieType ztype = ZombieType::Normal;
  int zhealth = 0;
  /// None: as much as any zombie does.
  std::optional<int> damage;
};

/// What the wave of one day is made of.
struct WavePlan {
  int day = 0;

  int Total() const { return 3 * day; }
  int NormalHealth() const { return 5 * day + 50; }
  /// That one zombie is of a special kind.
  float SpecialChance() const;

  WaveZombie NextZombie(Random& random) const;
  /// The seconds between two zombies.
  static float NextPause(Random& random) { return random.Range(0.51f, 1.91f); }
};

}  // namespace dunmere
