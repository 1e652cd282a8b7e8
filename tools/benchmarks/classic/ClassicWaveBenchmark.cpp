/*
 * Measures the logic of one frame of the classic wave under a crowd of steady size. ClassicSiege
 * sets up the survivors and the two defences and runs its warm-up frames. Each Frame calls Restock
 * before the world updates, so the update begins with full stocks and a zombie in every slot.
 * ClassicWaveLogic counts only the kills made after the warm-up.
 */
#include <benchmark/benchmark.h>

#include "classic/fighters/ClassicDefences.h"
#include "classic/fighters/ClassicShooter.h"
#include "classic/fighters/ClassicZombie.h"
#include "core/Folders.h"
#include "engine/Engine.h"
#include "engine/world/World.h"
#include "support/GameData.h"

namespace dunmere::classic {
namespace {

constexpr float kLanes[] = {-3.68f, -3.92f, -4.21f};
constexpr float kZombieHealth = 400;
constexpr int kWarmUpFrames = 150;
constexpr float kHouseX = 6;
constexpr float kDefenceHealth = 1e9f;

/// The classic home's wave that never ends: three survivors with guns of three kinds, circular spikes and an iron
/// barricade against zombies that are made good as they fall, and stocks and defences that never run out.
class ClassicSiege {
 public:
  // The handles made here are empty; the first Restock fills them.
  explicit ClassicSiege(int zombies) : zombies_(zombies) {
    record_.bullets = record_.medkits = 1'000'000;
    const GunType guns[] = {GunType::AK47, GunType::Ithaca, GunType::Dragunov};
    for (int lane = 0; lane < 3; ++lane) {
      auto& survivor = world_.Spawn<ClassicShooter>(record_, ShooterStyle{.order = lane});
      survivor.position = {3.5f, kLanes[lane]};
      survivor.Enable(RealTables().peopleData[lane], RealTables().gunsData[guns[lane]], 5, std::to_string(lane));
      survivor.isFight = true;
    }
    // The types and the health go into the record before the defences are enabled. From then on
    // Restock keeps up the health of the objects themselves.
    record_.blocksType = BlocksType::Iron;
    record_.pinsType = PinsType::Circular;
    record_.blocksHealth = record_.pinsHealth = kDefenceHealth;
    barricade_.position = {1.5f, kLanes[1]};
    barricade_.Enable();
    spikes_.position = {-1, kLanes[1]};
    spikes_.Enable();
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  int Killed() const { return record_.killed; }

  void Frame() {
    Restock();
    engine_.time.BeginFrame();
    world_.Update();
    engine_.audio.Update(Time::kFrameSeconds);
  }

 private:
  void Restock() {
    record_.bullets = record_.medkits = 1'000'000;
    barricade_.curhealth = spikes_.curhealth = kDefenceHealth;
    for (Handle<ClassicZombie>& zombie : zombies_) {
      if (zombie && !zombie->IsDead() && zombie->Position().x < kHouseX) continue;
      // A zombie that has reached the house is still alive, so it is removed before its slot is
      // reused, or the crowd would outgrow its set size. One at x 6.2 is destroyed here, and its
      // successor starts between -12 and 0.
      if (zombie && !zombie->IsDead()) zombie->Destroy();
      // One index gives both the height and the style's order, as it does for the survivors.
      const int lane = engine_.random.Range(0, 3);
      auto& made = world_.Spawn<ClassicZombie>(record_, RealTables().zombieData, ZombieStyle{.order = lane});
      made.position = {engine_.random.Range(-12.f, 0.f), kLanes[lane]};
      made.zhealth = kZombieHealth;
      zombie = made;
    }
  }

  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
  KVMRXML record_;
  ClassicBarricade& barricade_ = world_.Spawn<ClassicBarricade>(record_);
  ClassicSpikes& spikes_ = world_.Spawn<ClassicSpikes>(record_);
  std::vector<Handle<ClassicZombie>> zombies_;
};

void ClassicWaveLogic(benchmark::State& state) {
  ClassicSiege siege(static_cast<int>(state.range(0)));
  const int before = siege.Killed();
  for (auto _ : state) siege.Frame();
  state.counters["killed"] = siege.Killed() - before;
}
BENCHMARK(ClassicWaveLogic)->Arg(100)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmere::classic
