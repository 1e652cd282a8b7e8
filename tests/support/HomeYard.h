#pragma once

#include "online/combat/house/House.h"
#include "online/home/actors/HomeGarrison.h"
#include "support/GameData.h"

namespace dunmere {

/// A house with its garrison and no controller, for tests and benchmarks of the wave.
struct HomeYard {
  explicit HomeYard(World& world) : house(world.Spawn<House>()), arena(world, base, RealTables()) {}

  OnlinePeople& AddSurvivor(GunType gun, float x, int floor = 0, int condition = 100) {
    const std::string id = "s" + std::to_string(base.ppl.size());
    base.guns.push_back({gun, id, condition, 0});
    return base.ppl.emplace_back(OnlinePeople{.skin = Count(base.ppl),
                                              .id = id,
                                              .posx = FormatFixed(x, 3),
                                              .posy = FormatFixed(kFloorY[floor] + kStandingHeight, 3),
                                              .exp = "0.00"});
  }

  /// At the height at which a new one is built, half in the ground.
  OnlineFences& AddFence(FenceType type, float x) {
    return base.fncs.emplace_back(FormatFixed(OnlineHelpers::GetMaxHealth(type), 1),
                                  FormatFixed(OnlineHelpers::GetFenceDamage(type), 1), type, FormatFixed(x, 3),
                                  "-4.300");
  }

  /// Shows the record, and starts the fight.
  void Open() {
    house.Load(base);
    arena.dragArea = house.RoomCollider();
    garrison.ReloadPeople();
    garrison.ReloadFences();
    garrison.LoadGenerator();
    garrison.StartFight();
  }

  OnlineZombie& Zombie(float x, float health, ZombieType ztype = ZombieType::Normal) {
    OnlineZombie& zombie = garrison.SpawnZombie(ztype, health);
    zombie.position.x = x;
    return zombie;
  }

  KVMRJSON base{.day = 1, .blts = 1000, .rms = 1};
  House& house;
  Arena arena;
  HomeGarrison garrison{arena};
};

}  // namespace dunmere
