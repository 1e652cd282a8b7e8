#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "engine/Engine.h"
#include "engine/world/World.h"
#include "support/BattleField.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr int kWarmUpFrames = 300;
/// Every kind of weapon at once: rifles, a shotgun, a flamethrower, melee.
constexpr GunType kGuns[] = {GunType::AK47,         GunType::Mossberg, GunType::Dragunov,
                             GunType::Flamethrower, GunType::Glock,    GunType::Machete,
                             GunType::M16,          GunType::Ithaca,   GunType::Bat};

KVMRJSON Team(int size, std::string_view prefix) {
  KVMRJSON team{.day = 5};
  for (int i = 0; i < size; ++i) {
    const std::string id = std::string(prefix) + std::to_string(i);
    team.ppl.push_back({.skin = i, .id = id, .st = 5, .hp = 5, .lv = 5, .exp = "0.00"});
    team.guns.push_back({kGuns[i % std::size(kGuns)], id, 100, 3});
  }
  return team;
}

/// A battle that never ends: stocks, guns and health are made good before each frame.
class Standoff {
 public:
  Standoff(int squadSize, int opponentSize)
      : squad_(Team(squadSize, "s")),
        opponent_(Team(opponentSize, "o")),
        field_(world_, squad_, opponent_, RealTables()) {
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  void Frame() {
    for (KVMRJSON* side : {&squad_, &opponent_}) {
      side->bb = side->bm = side->fuel = 10000;
      for (OnlineGuns& gun : side->guns) gun.hp = 90;
    }
    for (const auto* fighters : {&field_.Squad(), &field_.Opponents()}) {
      for (const Handle<OnlineBattleSurv>& fighter : *fighters) {
        if (fighter) fighter->vitals.Health = fighter->vitals.MaxHealth();
      }
    }
    engine_.time.BeginFrame();
    world_.Update();
    engine_.audio.Update(Time::kFrameSeconds);
    field_.Check();
  }

 private:
  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
  KVMRJSON squad_;
  KVMRJSON opponent_;
  BattleField field_;
};

// The logic of one frame of a full battle: five of the squad against nine, all firing, walking and burning.
void BattleFrame(benchmark::State& state) {
  Standoff standoff(5, 9);
  for (auto _ : state) standoff.Frame();
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
