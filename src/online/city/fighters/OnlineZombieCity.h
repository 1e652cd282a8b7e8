#pragma once

#include <functional>

#include "online/combat/actors/ZombieBody.h"

namespace dunmere {

/// A zombie of a city room. It knows no lifts and no defences: it goes for the nearest member of the squad along its
/// floor and, seeing none, keeps to where it was going. It drops nothing.
///
/// Spawn it with `world.Spawn<OnlineZombieCity>(arena, ztype, row)`, place it, set `zhealth` and `damage`, and keep it
/// inactive until its room opens. Its kill goes into the arena's record.
class OnlineZombieCity : public ZombieBody {
 public:
  OnlineZombieCity(World& world, Arena& arena, ZombieType ztype, int row);

  void CheckDestination() override { HeadFor(0); }

  /// Told once, when it dies, after its kill is counted.
  std::function<void()> died = [] {};

  static ZombieStyle Style();

 protected:
  void OnDeath() override;
};

}  // namespace dunmere
