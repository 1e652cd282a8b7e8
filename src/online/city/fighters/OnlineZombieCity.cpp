#include "online/city/fighters/OnlineZombieCity.h"

#include "online/combat/rules/Casualties.h"

namespace dunmere {

namespace {

/// The city's plain zombies shamble or stagger; none of them limps.
constexpr Gait kCityGaits[] = {Gait::Shamble, Gait::Stagger};

}  // namespace

ZombieStyle OnlineZombieCity::Style() {
  return {
      .layer = kEnemyLayer,
      .tag = kEnemyTag,
      .enemies = kRaidLayer,
      .path = ZombiePath::Floor,
      .obstacles = 0,
      // Its blast hurts marauders as much as the squad.
      .blast = kRaidLayer | kEnemyLayer,
      .pace = 0.6f,
      .speedFactor = {{{0.99f, 1.31f}, {0.99f, 1.31f}, {4.51f, 8.51f}, {1.99f, 2.31f}}},
      .voicePause = {5.51f, 21.51f},
      // It groans as soon as its room opens.
      .firstVoicePause = {0, 0},
      .normalGaits = kCityGaits,
      .fencesHeadshot = true,
      .toxicClosesIn = false,
  };
}

OnlineZombieCity::OnlineZombieCity(World& world, Arena& arena, ZombieType ztype, int row)
    : ZombieBody(world, arena, ztype, world.engine.decoration.Range(0, Count(arena.tables.zombieData.looks)), row,
                 Style()) {}

void OnlineZombieCity::OnDeath() {
  CountKill(arena_.kvmrjson, killerID_);
  died();
}

}  // namespace dunmere
