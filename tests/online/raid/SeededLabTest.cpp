#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "online/combat/Layers.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/houses/RaidHouses.h"
#include "online/raid/lab/LabRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

/// The lab with as many guards as the seed draws, and a squad of one to six without specialisations sent into it.
class SeededLab {
 public:
  explicit SeededLab(std::uint64_t seed) : engine_(AssetFolder(), Audio::Output::Silent, seed), random_(seed) {
    guards_ = random_.Range(1, LabRules::kMaxGuards + 1);
    houses_.Add(LabRules::PlanLab(guards_, random_)).SetActive(true);
    for (int i = 0; i < random_.Range(1, 7); ++i) Attacker(i);
  }

  int Guards() const { return guards_; }

  /// Whether one side had nobody left within a quarter of an hour of game time.
  bool Run() {
    for (int frame = 0; frame < 15 * 60 * Time::kFramesPerSecond; ++frame) {
      if (world_.FindByTag(kSurvTag).empty() || world_.FindByTag(kEnemyTag).empty()) return true;
      engine_.time.BeginFrame();
      world_.Update();
      engine_.audio.Update(Time::kFrameSeconds);
    }
    return false;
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
                                                                       .exp = "0.00",
                                                                       .spec = OnlineHelpers::GenerateSpec(random_)});
    auto& survivor =
        world_.Spawn<OnlineSurvRaid>(arena_, player_, person, SurvRaidSpawn{.isLab = true, .sortingID = i});
    survivor.position = {random_.Range(-15.5f, -12.5f), random_.Range(-3.8f, -3.71f)};
  }

  Engine engine_;
  World world_{engine_};
  Random random_;
  KVMRJSON player_{.blts = 5000, .meds = 20, .fuel = 100};
  Arena arena_{world_, player_, RealTables()};
  RaidHouses houses_{arena_, true};
  int guards_ = 0;
};

TEST(SeededLab, EveryAssaultOnTheLabEndsByItself) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SeededLab fight(seed);
    EXPECT_TRUE(fight.Run()) << "seed " << seed << ", " << fight.Guards() << " guards";
  }
}

}  // namespace
}  // namespace dunmere
