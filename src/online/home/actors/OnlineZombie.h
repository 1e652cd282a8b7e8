#pragma once

#include "online/combat/actors/ZombieBody.h"

namespace dunmere {

/// A zombie of the day's wave. It searches the whole house, and leaves loot.
class OnlineZombie : public ZombieBody {
 public:
  OnlineZombie(World& world, Arena& arena, ZombieType ztype, int row);

  void CheckDestination() override { HeadFor(Route::kWholeHouse); }

 protected:
  void OnDeath() override;
};

}  // namespace dunmere
