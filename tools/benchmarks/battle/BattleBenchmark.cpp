#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "engine/Engine.h"
#include "engine/world/World.h"
#include "support/BattleField.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr int kWarmUpFrames = 300;
/// Half a minute of the fight once everybody is behind his cover. Fighters still fall now and then (a rescue can
/// fail), so a much longer run would measure a field emptied of all but one side, and then a battle that is over.
constexpr int kFrames = 900;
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
      // What was fired since the last frame: the stocks are made good below.
      if (side->bb > 0) shots_ += kStock - side->bb;
      side->bb = side->bm = side->fuel = kStock;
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
    isOver_ = isOver_ || field_.Check() != BattleCheck::GoesOn;
  }

  int Shots() const { return shots_; }
  bool IsOver() const { return isOver_; }
  int Standing() const {
    int standing = 0;
    for (const auto* fighters : {&field_.Squad(), &field_.Opponents()}) {
      for (const Handle<OnlineBattleSurv>& fighter : *fighters) standing += fighter && !fighter->IsDead();
    }
    return standing;
  }

 private:
  static constexpr int kStock = 10000;

  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
  KVMRJSON squad_;
  KVMRJSON opponent_;
  BattleField field_;
  int shots_ = 0;
  bool isOver_ = false;
};

// The logic of one frame of a full battle: five of the squad against nine, all firing, walking and burning. Fails if
// the battle ended while it was measured; `standing` says how many of the 14 were still up at the end.
void BattleFrame(benchmark::State& state) {
  Standoff standoff(5, 9);
  const int shots = standoff.Shots();
  for (auto _ : state) standoff.Frame();
  if (standoff.IsOver()) state.SkipWithError("the battle ended");
  state.counters["standing"] = standoff.Standing();
  state.counters["shotsPerSecond"] =
      static_cast<double>(standoff.Shots() - shots) / static_cast<double>(state.iterations()) * Time::kFramesPerSecond;
}
BENCHMARK(BattleFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
