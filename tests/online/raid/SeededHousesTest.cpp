#include <gtest/gtest.h>

#include "SeededSquad.h"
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
class SeededHouse : public SeededSquad {
 public:
  SeededHouse(std::uint64_t seed, RaidHouseKind kind)
      : SeededSquad(seed, KVMRJSON{.blts = 5000, .meds = 20, .fuel = 100}) {
    player_.day = random_.Range(1, 60);
    houses_.Generate(kind, random_);
    houses_.Find({.kind = kind})->SetActive(true);
    rooms_ = houses_.PlanOf({.kind = kind})->rooms;
    for (int i = 0; i < random_.Range(1, 6); ++i) Attacker(i);
  }

  int Rooms() const { return rooms_; }

 private:
  void Attacker(int i) {
    RandomAttacker(i, {.sortingID = i}).position = {random_.Range(-15.5f, -12.5f), random_.Range(-3.8f, -3.71f)};
  }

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
