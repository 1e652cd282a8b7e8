/*
 * Sets up the small world that the fighters' tests share, and spawns members, marauders and
 * zombies in it at a given x, standing on the ground floor. Members live in the player's record,
 * while a marauder gets a record of his own.
 */
#pragma once

#include <deque>
#include <functional>

#include "online/city/CityMarauderRules.h"
#include "online/city/fighters/OnlineSurvCity.h"
#include "online/city/fighters/OnlineZombieCity.h"
#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/combat/house/HouseLayout.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {

/// One floor of a house to stand on, the player's record and an arena.
class CityYard : public WorldTest {
 protected:
  CityYard() {
    house.Load(record);
    arena.dragArea = house.RoomCollider();
  }

  OnlineSurvCity& Member(GunType gun, float x, int meds = 0) {
    // The number of guns only grows, which keeps the ids distinct.
    const std::string id = "m" + std::to_string(record.guns.size());
    record.guns.push_back({gun, id, 100, 0});
    // The medkits belong to the whole squad, so the last member added sets them for all.
    record.meds = meds;
    const OnlinePeople& person = record.ppl.emplace_back(OnlinePeople{.skin = 1, .id = id, .exp = "0.00"});
    auto& member = world.Spawn<OnlineSurvCity>(arena, record, person, SurvCitySpawn{});
    member.position = {x, kFloorY[0] + kStandingHeight};
    return member;
  }

  OnlineSurvCity& Marauder(float x, bool hasLoot) {
    KVMRJSON& own = marauders.emplace_back(DrawCityMarauder(engine.random, record.day)).record;
    auto& marauder =
        world.Spawn<OnlineSurvCity>(arena, own, own.ppl.front(), SurvCitySpawn{.isMarauder = true, .hasLoot = hasLoot});
    marauder.position = {x, kFloorY[0] + kStandingHeight};
    return marauder;
  }

  OnlineZombieCity& Zombie(float x, float health, ZombieType ztype = ZombieType::Normal) {
    auto& zombie = world.Spawn<OnlineZombieCity>(arena, ztype, 3);
    zombie.position = {x, kFloorY[0] + kStandingHeight};
    zombie.zhealth = health;
    return zombie;
  }

  bool RunUntil(const std::function<bool()>& holds, float seconds = 60) {
    // Measures game time, and asks the condition before each frame, so one that already holds runs
    // none.
    for (const float end = engine.time.Now() + seconds; !holds() && engine.time.Now() < end;) RunFrames(1);
    return holds();
  }

  KVMRJSON record{.day = 1, .blts = 1000, .rms = 4};
  // A deque, because adding to its end leaves references to earlier records valid.
  std::deque<CityMarauder> marauders;
  House& house = world.Spawn<House>();
  Arena arena{world, record, RealTables()};
};

}  // namespace dunmere
