/*
 * Sets an attack's fighters down at random spots in one narrow strip of road. A survivor's other
 * values all go in through the constructor, while a zombie's health and bite are written from its
 * row once it has been spawned.
 */
#include "online/raid/fighters/Spawning.h"

#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr float kRoadLeft = -15.5f;
constexpr float kRoadRight = -12.5f;
constexpr float kRoadNear = -3.92f;
constexpr float kRoadFar = -3.83f;
/// A pen zombie bites harder for each level.
constexpr float kBiteBase = 35;
constexpr float kBitePerLevel = 15;

Vec2 OnTheRoad(Random& random) { return {random.Range(kRoadLeft, kRoadRight), random.Range(kRoadNear, kRoadFar)}; }

}  // namespace

OnlineSurvRaid& SpawnAttacker(Arena& arena, const OnlinePeople& person, const SurvRaidSpawn& spawn) {
  auto& surv = arena.world.Spawn<OnlineSurvRaid>(arena, arena.kvmrjson, person, spawn);
  surv.position = OnTheRoad(arena.world.engine.random);
  return surv;
}

OnlineZombieRaid& SpawnPenZombie(Arena& arena, const OnlineZZ& row) {
  Random& random = arena.world.engine.random;
  // The upper end of a whole-number range is left out, so the depth is 2, 3 or 4.
  auto& zombie = arena.world.Spawn<OnlineZombieRaid>(
      arena,
      ZombieRaidSpawn{
          .isDefender = false, .depth = random.Range(2, 5), .skin = row.skin, .lvl = row.lvl, .zombieID = row.id});
  zombie.position = OnTheRoad(random);
  zombie.zhealth = OnlineHelpers::MakeFloat(row.hp);
  // A level 2 zombie bites for 2 * 15 + 35 = 65.
  zombie.damage = static_cast<float>(row.lvl) * kBitePerLevel + kBiteBase;
  return zombie;
}

}  // namespace dunmere
