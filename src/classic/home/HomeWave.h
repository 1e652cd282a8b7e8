#pragma once

#include <functional>
#include <optional>

#include "classic/fighters/ClassicZombie.h"

namespace dunmere::classic {

/// The day's wave: zombies made one by one on the three lanes, and the check that none is left.
class HomeWave : public Object {
 public:
  static constexpr int kLanes = 3;
  static constexpr float kSpawnX = -12;
  /// From the frame after a spawn to the next.
  static constexpr float kSpawnDelay = 1;
  static constexpr float kCheckDelay = 2;
  /// No wave is over in the scene's first seconds, however quickly it is cleared.
  static constexpr float kFirstCheck = 5;

  HomeWave(World& world, KVMRXML& record, const ZombieData& looks);

  void StartWave(int day);

  int zcount = 0;
  int zmax = 0;
  float zhealth = 0;
  bool isSpawning = false;
  /// Every zombie is out; the wave is over when none is left.
  bool run = false;

  /// A new zombie, before its first frame: the scene gives it its handlers.
  std::function<void(ClassicZombie&)> onSpawn;
  /// Once a wave, when its last zombie is gone.
  std::function<void()> onCleared;

 protected:
  void OnUpdate() override;

 private:
  void SpawnEnemy();

  KVMRXML& record_;
  const ZombieData& looks_;
  std::optional<float> spawnAt_;
  float checkTimer_ = kFirstCheck;
};

}  // namespace dunmere::classic
