#include "CombatYard.h"

namespace dunmere {
namespace {

class ZombiePathTest : public CombatYard {
 protected:
  ZombiePathTest() { engine.time.scale = 4; }
};

TEST_F(ZombiePathTest, InAHouseItRidesTheLiftsToTheTopAndComesDownAgain) {
  Open(8);
  Survivor(GunType::Bat, 3, 3).isFighting = false;
  const Walker& zombie = Zombie(5, kTough);
  ASSERT_TRUE(RunUntil([&] { return record.ppl.empty(); }, 120));
  EXPECT_NEAR(zombie.Position().y, 0.81, 0.001);
  EXPECT_TRUE(RunUntil([&] { return zombie.Position().y < -3; }, 120));
}

TEST_F(ZombiePathTest, WithNothingToFindItWaitsAtTheFarEnd) {
  Open();
  const Walker& zombie = Zombie(5, kTough);
  RunSeconds(5);
  EXPECT_EQ(zombie.Position().x, Route::kFarEndX);
}

}  // namespace
}  // namespace dunmere
