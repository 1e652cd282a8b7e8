#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "online/combat/Layers.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/houses/RaidHouses.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr RaidHouseKind kKinds[] = {RaidHouseKind::Destroyed, RaidHouseKind::Military, RaidHouseKind::People};

/// A house as a raid's map builds it, of the kind and on the day that the seed draws, and a squad sent into it.
class SeededHouse {
 public:
  SeededHouse(std::uint64_t seed, RaidHouseKind kind)
      : engine_(AssetFolder(), Audio::Output::Silent, seed), random_(seed) {
    player_.day = random_.Range(1, 60);
    houses_.Generate(kind, random_);
    houses_.Find({.kind = kind})->SetActive(true);
    rooms_ = houses_.PlanOf({.kind = kind})->rooms;
    for (int i = 0; i < random_.Range(1, 6); ++i) Attacker(i);
  }

  int Rooms() const { return rooms_; }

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

 private:
  void Attacker(int i) {
    const std::string id = "a" + std::to_string(i);
    player_.guns.push_back({OnlineHelpers::GetRandomGun(random_), id, random_.Range(1, 101), random_.Range(0, 3)});
    const OnlinePeople& person = player_.ppl.emplace_back(OnlinePeople{.skin = i,
                                                                       .id = id,
                                                                       .st = random_.Range(0, 11),
                                                                       .hp = random_.Range(0, 11),
                                                                       .lv = random_.Range(0, 11),
                                                                       .exp = "0.00"});
    auto& survivor = world_.Spawn<OnlineSurvRaid>(arena_, player_, person, SurvRaidSpawn{.sortingID = i});
    survivor.position = {random_.Range(-15.5f, -12.5f), random_.Range(-3.8f, -3.71f)};
  }

  Engine engine_;
  World world_{engine_};
  Random random_;
  KVMRJSON player_{.blts = 5000, .meds = 20, .fuel = 100};
  Arena arena_{world_, player_, RealTables()};
  RaidHouses houses_{arena_, true};
  int rooms_ = 0;
};

TEST(SeededHouses, EveryAttackOnAGeneratedHouseEndsByItself) {
  std::set<std::pair<RaidHouseKind, int>> sizes;
  for (std::uint64_t seed = 1; seed <= 70; ++seed) {
    for (const RaidHouseKind kind : kKinds) {
      SeededHouse fight(seed, kind);
      sizes.emplace(kind, fight.Rooms());
      EXPECT_TRUE(fight.Run()) << "seed " << seed << ", kind " << static_cast<int>(kind);
    }
  }
  // Ruins of 1 to 8 rooms, military houses of 2 to 8, houses of locked survivors of 4, 6 and 8.
  EXPECT_EQ(Count(sizes), 8 + 7 + 3);
}

}  // namespace
}  // namespace dunmere
