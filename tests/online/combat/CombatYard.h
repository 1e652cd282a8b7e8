#pragma once

#include <functional>

#include "online/combat/Arena.h"
#include "online/combat/actors/Dragging.h"
#include "online/combat/actors/Fighter.h"
#include "online/combat/actors/ZombieBody.h"
#include "online/combat/defences/OnlineFence.h"
#include "online/combat/house/House.h"
#include "online/combat/rules/Casualties.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {

/// A zombie's health that only a headshot ends.
inline constexpr float kTough = 100000;

/// A survivor of the shared core with no scene of his own: he stands where he is put and, while `isFighting`, attacks
/// whatever his weapon reaches. He can be given a cover and told to crouch behind it.
class Drill : public Fighter {
 public:
  Drill(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person, const FighterStyle& style)
      : Fighter(world, arena, record, person, style) {}

  using Fighter::WalkTowards;

  bool isFighting = true;
  bool isCrouching = false;
  Cover* cover = nullptr;
  /// How many attacks were heard: each swing of a melee weapon, shot and punch.
  int noises = 0;

 protected:
  void OnStart() override { drag_.Settle(); }
  void OnUpdate() override {
    Fighter::OnUpdate();
    if (isFighting) weapon.NewTargeting();
  }
  void OnNoise(float) override { ++noises; }
  Cover* Shelter() override { return isCrouching ? cover : nullptr; }
  bool IsCrouching() const override { return isCrouching; }

 private:
  Dragging drag_{*this};
};

/// A zombie of the shared core that goes where its style's path takes it, and counts its kill.
class Walker : public ZombieBody {
 public:
  Walker(World& world, Arena& arena, ZombieType ztype, int row, const ZombieStyle& style)
      : ZombieBody(world, arena, ztype, world.engine.decoration.Range(0, Count(arena.tables.zombieData.looks)), row,
                   style) {}

  void CheckDestination() override { HeadFor(Route::kWholeHouse); }

 protected:
  void OnDeath() override { CountKill(arena_.kvmrjson, killerID_); }
};

/// A house, a record and an arena, with survivors and zombies put where a test wants them.
class CombatYard : public WorldTest {
 protected:
  static constexpr float kRoadNearY = -3.92f;
  static constexpr float kRoadFarY = -3.83f;

  /// Builds the house as the record has it.
  void Open(int rooms = 1) {
    record.rms = rooms;
    house.Load(record);
    arena.dragArea = house.RoomCollider();
  }

  /// Standing on a floor of the house, with a new gun of that condition.
  Drill& Survivor(GunType gun, float x, int floor = 0, const FighterStyle& style = {}, int condition = 100) {
    const std::string id = "s" + std::to_string(record.guns.size());
    record.guns.push_back({gun, id, condition, 0});
    const OnlinePeople& person =
        record.ppl.emplace_back(OnlinePeople{.skin = Count(record.ppl), .id = id, .exp = "0.00"});
    auto& drill = world.Spawn<Drill>(arena, record, person, style);
    drill.position = {x, kFloorY[floor] + kStandingHeight};
    return drill;
  }

  /// Built where a new one is, half in the ground, with no generator.
  OnlineFence& Fence(FenceType type, float x) {
    const OnlineFences& stored = record.fncs.emplace_back(FormatFixed(OnlineHelpers::GetMaxHealth(type), 1),
                                                          FormatFixed(OnlineHelpers::GetFenceDamage(type), 1), type,
                                                          FormatFixed(x, 3), "-4.300");
    return world.Spawn<OnlineFence>(arena, FenceOwner{.kvmrjson = record}, stored);
  }
  bool HasFences() const { return !world.FindByTag(kFenceTag).empty(); }

  /// On the road in front of the house, as a wave's zombie walks.
  Walker& Zombie(float x, float health, ZombieType ztype = ZombieType::Normal, const ZombieStyle& style = {}) {
    const float y = engine.random.Range(kRoadNearY, kRoadFarY);
    const int row = RoundToInt(Lerp(6.f, 3.f, (y - kRoadNearY) / (kRoadFarY - kRoadNearY)));
    auto& zombie = world.Spawn<Walker>(arena, ztype, row, style);
    zombie.position = {x, y};
    zombie.zhealth = health;
    return zombie;
  }

  /// Takes every figure and defence out of the world, for the next case.
  void Clear() {
    for (Target* target : world.FindAll<Target>()) target->Destroy();
    RunFrames(1);
  }

  /// Says whether it came true within that many game seconds.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 60) {
    for (const float end = engine.time.Now() + seconds; !holds() && engine.time.Now() < end;) RunFrames(1);
    return holds();
  }

  KVMRJSON record{.day = 1, .blts = 1000, .rms = 1};
  House& house = world.Spawn<House>();
  Arena arena{world, record, RealTables()};
};

}  // namespace dunmere
