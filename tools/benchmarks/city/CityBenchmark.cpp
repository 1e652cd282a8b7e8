/*
 * Measures the game logic of one frame of a city fight that is kept from dying down. Fray builds
 * the squad's record, the house and the arena. Its Frame first calls Restock, which refills the
 * squad's stocks and spawns a replacement in every slot whose fighter is gone or dead, and then
 * advances the clock, the world and the audio. CityLogic runs a fixed number of frames and reports
 * the kills and losses since the warm-up.
 */
#include <benchmark/benchmark.h>

#include <deque>

#include "online/city/CityMarauderRules.h"
#include "online/city/fighters/OnlineSurvCity.h"
#include "online/city/fighters/OnlineZombieCity.h"
#include "online/combat/Arena.h"
#include "online/combat/house/House.h"
#include "online/combat/house/HouseLayout.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr int kMembers = 5;
constexpr int kZombies = 32;
constexpr int kMarauders = 8;
constexpr int kFloors = 4;
constexpr float kEnemyHealth = 3000;
constexpr int kWarmUpFrames = 120;

/// Five members of the squad against forty awake enemies over four floors, for as long as it is measured: the fallen
/// are replaced, and stocks made good.
class Fray {
 public:
  Fray() {
    record_.day = 30;
    record_.rms = kFloors;
    // The house is loaded from the record, so the day and the number of floors are set before
    // this, and its collider is read only afterwards.
    house_.Load(record_);
    arena_.dragArea = house_.RoomCollider();
    for (int i = 0; i < kMembers; ++i) {
      const std::string id = "m" + std::to_string(i);
      const GunType gun = i == 0 ? GunType::Ithaca : i == 1 ? GunType::Machete : GunType::AK47;
      record_.guns.push_back({gun, id, 90, 2});
      record_.ppl.push_back(OnlinePeople{.skin = i, .id = id, .st = 5, .hp = 5, .lv = 2, .exp = "0.00"});
    }
    // An empty handle counts as fallen, so the first Frame spawns all forty enemies, and the five
    // members likewise.
    for (int i = 0; i < kZombies + kMarauders; ++i) enemies_.emplace_back();
    for (int i = 0; i < 2 * kWarmUpFrames; ++i) Frame();
  }

  void Frame() {
    Restock();
    engine_.time.BeginFrame();
    world_.Update();
    engine_.audio.Update(Time::kFrameSeconds);
  }

  /// Zombies killed and members lost so far, to show that the fight goes on.
  int Kills() const { return record_.kill; }
  int Losses() const { return record_.lost; }

 private:
  static float FloorY(int floor) { return kFloorY[floor % kFloors] + kStandingHeight; }

  void Restock() {
    record_.blts = record_.meds = record_.fuel = 10000;
    for (OnlineGuns& gun : record_.guns) gun.hp = 90;
    for (int i = 0; i < kMembers; ++i) {
      Handle<OnlineSurvCity>& member = members_[i];
      if (member && !member->IsDead()) continue;
      // The spawn below dereferences the survivor found by id, so a member whose line has gone
      // from the record is first put back under the same id.
      if (!record_.FindSurvivor("m" + std::to_string(i))) {
        record_.ppl.push_back(OnlinePeople{.skin = i, .id = "m" + std::to_string(i), .exp = "0.00"});
      }
      member = &world_.Spawn<OnlineSurvCity>(arena_, record_, *record_.FindSurvivor("m" + std::to_string(i)),
                                             SurvCitySpawn{});
      member->position = {engine_.random.Range(-12.f, -4.f), FloorY(i)};
    }
    for (int i = 0; i < Count(enemies_); ++i) {
      Handle<Target>& enemy = enemies_[i];
      if (enemy && !enemy->IsDead()) continue;
      const float x = engine_.random.Range(-13.f, -3.f);
      // A slot keeps its kind: 0 to 31 hold zombies and 32 to 39 marauders, so replacements do not
      // change the mix.
      if (i < kZombies) {
        auto& zombie =
            world_.Spawn<OnlineZombieCity>(arena_, static_cast<ZombieType>(engine_.random.Range(0, 4)), i % 6);
        zombie.zhealth = kEnemyHealth;
        zombie.position = {x, FloorY(i)};
        enemy = &zombie;
      } else {
        // The fighter is given references into this record. A deque leaves its older elements in
        // place when it grows at the end, where a vector could move them.
        KVMRJSON& own = marauders_.emplace_back(DrawCityMarauder(engine_.random, record_.day)).record;
        own.meds = 10000;
        auto& marauder = world_.Spawn<OnlineSurvCity>(arena_, own, own.ppl.front(), SurvCitySpawn{.isMarauder = true});
        marauder.position = {x, FloorY(i)};
        enemy = &marauder;
      }
    }
  }

  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
  KVMRJSON record_;
  House& house_ = world_.Spawn<House>();
  Arena arena_{world_, record_, RealTables()};
  std::array<Handle<OnlineSurvCity>, kMembers> members_;
  std::vector<Handle<Target>> enemies_;
  std::deque<CityMarauder> marauders_;
};

void CityLogic(benchmark::State& state) {
  Fray fray;
  const int kills = fray.Kills();
  const int losses = fray.Losses();
  for (auto _ : state) fray.Frame();
  state.counters["kills"] = fray.Kills() - kills;
  state.counters["losses"] = fray.Losses() - losses;
}
BENCHMARK(CityLogic)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmere
