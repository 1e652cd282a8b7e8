/*
 * Plays whole assaults on the lab without a window and asks of each only that one side runs out of
 * fighters before Run gives up. One seed fixes the guards, the lab's plan and the attackers, so a
 * failing seed replays the same fight.
 */
#include <gtest/gtest.h>

#include "SeededSquad.h"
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
class SeededLab : public SeededSquad {
 public:
  explicit SeededLab(std::uint64_t seed) : SeededSquad(seed, KVMRJSON{.blts = 5000, .meds = 20, .fuel = 100}) {
    guards_ = random_.Range(1, LabRules::kMaxGuards + 1);
    houses_.Add(LabRules::PlanLab(guards_, random_)).SetActive(true);
    // The limit is drawn again before each pass: 0 is below every possible draw and 6 is below
    // none, so one to six attackers come.
    for (int i = 0; i < random_.Range(1, 7); ++i) Attacker(i);
  }

  int Guards() const { return guards_; }

 private:
  void Attacker(int i) {
    RandomAttacker(i, {.isLab = true, .sortingID = i}, true).position = {random_.Range(-15.5f, -12.5f),
                                                                         random_.Range(-3.8f, -3.71f)};
  }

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
