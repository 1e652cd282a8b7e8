/*
 * Makes a zombie with a randomly chosen look and, when it dies, counts the kill, shows the loot
 * taken and tells the arena.
 */
#include "online/home/actors/OnlineZombie.h"

#include "online/combat/effects/CombatEffects.h"
#include "online/combat/rules/Casualties.h"

namespace dunmere {

OnlineZombie::OnlineZombie(World& world, Arena& arena, ZombieType ztype, int row)
    : ZombieBody(world, arena, ztype, world.engine.decoration.Range(0, Count(arena.tables.zombieData.looks)), row, {}) {
}

void OnlineZombie::OnDeath() {
  CountKill(arena_.kvmrjson, killerID_);
  arena_.effects.Loot(TakeLoot(arena_.kvmrjson, ztype, Dice()), Position());
  arena_.loadRes();
  arena_.zombieDied();
}

}  // namespace dunmere
