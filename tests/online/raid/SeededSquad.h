#pragma once

#include <optional>
#include <string>

#include "data/rules/OnlineHelpers.h"
#include "engine/Engine.h"
#include "engine/world/World.h"
#include "online/combat/Arena.h"
#include "online/combat/Layers.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "support/GameData.h"

namespace dunmere {

/// A raid's squad in a world of its own, everything drawn from one seed, fought frame by frame with no window.
class SeededSquad {
 public:
  /// Game seconds until one side had nobody left, or nothing if neither had after a quarter of an hour.
  std::optional<float> Run() {
    for (int frame = 0; frame < 15 * 60 * Time::kFramesPerSecond; ++frame) {
      if (world_.FindByTag(kSurvTag).empty() || world_.FindByTag(kEnemyTag).empty()) return engine_.time.Now();
      engine_.time.BeginFrame();
      world_.Update();
      engine_.audio.Update(Time::kFrameSeconds);
    }
    return std::nullopt;
  }

 protected:
  SeededSquad(std::uint64_t seed, const KVMRJSON& player)
      : engine_(AssetFolder(), Audio::Output::Silent, seed), random_(seed), player_(player) {}

  /// One of the player's survivors with a gun, stats and, if asked, a specialisation as the seed draws them. The
  /// caller places him.
  OnlineSurvRaid& RandomAttacker(int i, const SurvRaidSpawn& spawn, bool withSpec = false) {
    const std::string id = "a" + std::to_string(i);
    player_.guns.push_back({OnlineHelpers::GetRandomGun(random_), id, random_.Range(1, 101), random_.Range(0, 3)});
    OnlinePeople person{.skin = i,
                        .id = id,
                        .st = random_.Range(0, 11),
                        .hp = random_.Range(0, 11),
                        .lv = random_.Range(0, 11),
                        .exp = "0.00"};
    if (withSpec) person.spec = OnlineHelpers::GenerateSpec(random_);
    return world_.Spawn<OnlineSurvRaid>(arena_, player_, player_.ppl.emplace_back(person), spawn);
  }

  Engine engine_;
  World world_{engine_};
  Random random_;
  KVMRJSON player_;
  Arena arena_{world_, player_, RealTables()};
};

}  // namespace dunmere
