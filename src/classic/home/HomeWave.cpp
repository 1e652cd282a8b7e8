/*
 * Releases a day's zombies one at a time and reports when none is left. StartWave only sets the
 * counters and flags; OnUpdate then spawns until zcount reaches zmax, and after that looks for
 * tagged enemies every kCheckDelay seconds.
 */
#include "classic/home/HomeWave.h"

#include "classic/rules/HomeRules.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

struct LaneBand {
  float low, high;
};
constexpr LaneBand kLaneBands[HomeWave::kLanes] = {{-3.75f, -3.61f}, {-3.99f, -3.85f}, {-4.28f, -4.14f}};

}  // namespace

HomeWave::HomeWave(World& world, KVMRXML& record, const ZombieData& looks)
    : Object(world), record_(record), looks_(looks) {}

void HomeWave::StartWave(int day) {
  const Wave wave = Wave::Of(day);
  zcount = 0;
  zmax = wave.zmax;
  zhealth = wave.zhealth;
  isSpawning = true;
  run = false;
  spawnAt_.reset();
}

void HomeWave::OnUpdate() {
  const float now = world.engine.time.Now();
  if (isSpawning) {
    if (zcount == zmax) {
      isSpawning = false;
      run = true;
    } else if (!spawnAt_) {
      spawnAt_ = now + kSpawnDelay;
    } else if (now >= *spawnAt_) {
      // Emptied so that the next frame sets a fresh time: a slow frame puts later spawns off and
      // never releases two at once.
      spawnAt_.reset();
      SpawnEnemy();
    }
  }
  if (run && now > checkTimer_) {
    checkTimer_ = now + kCheckDelay;
    if (world.FindByTag(kEnemyTag).empty()) {
      // Lowered before the callback, so the same wave is not reported again at a later check.
      run = false;
      if (onCleared) onCleared();
    }
  }
}

void HomeWave::SpawnEnemy() {
  Random& random = world.engine.random;
  const int lane = random.Range(0, kLanes);
  const float y = random.Range(kLaneBands[lane].low, kLaneBands[lane].high);
  auto& zombie = world.Spawn<ClassicZombie>(record_, looks_, ZombieStyle{.order = lane});
  zombie.position = {kSpawnX, y};
  zombie.zhealth = zhealth;
  ++zcount;
  if (onSpawn) onSpawn(zombie);
}

}  // namespace dunmere::classic
