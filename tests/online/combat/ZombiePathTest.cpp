/*
 * Follows a single zombie over longer stretches of game time and checks where its path takes it,
 * by lift or along one floor. The survivors don't fight back, so the walk is shaped by the route
 * and by whom it finds. Positions at rest are compared exactly, since a zombie that has arrived
 * stands on its spot.
 */
#include "CombatYard.h"

namespace dunmere {
namespace {

class ZombiePathTest : public CombatYard {
 protected:
  // RunUntil counts game seconds, so a faster clock gets through them in fewer frames.
  ZombiePathTest() { engine.time.scale = 4; }
};

TEST_F(ZombiePathTest, InAHouseItRidesTheLiftsToTheTopAndComesDownAgain) {
  Open(8);
  Survivor(GunType::Bat, 3, 3).isFighting = false;
  const Walker& zombie = Zombie(5, kTough);
  // The list empties when the survivor on the top floor is dead, which shows that it got there.
  // With nobody left it has to ride down again.
  ASSERT_TRUE(RunUntil([&] { return record.ppl.empty(); }, 120));
  EXPECT_NEAR(zombie.Position().y, 0.81, 0.001);
  EXPECT_TRUE(RunUntil([&] { return zombie.Position().y < -3; }, 120));
}

TEST_F(ZombiePathTest, WithNothingToFindItWaitsAtTheHousesFarEndOrWhereItWasGoing) {
  const struct {
    ZombiePath path;
    float x;
  } cases[] = {{ZombiePath::House, Route::kFarEndX}, {ZombiePath::Floor, 0}};
  Open();
  for (const auto& [path, x] : cases) {
    SCOPED_TRACE(static_cast<int>(path));
    const Walker& zombie = Zombie(5, kTough, ZombieType::Normal, {.path = path});
    RunSeconds(5);
    EXPECT_EQ(zombie.Position().x, x);
    Clear();
  }
}

TEST_F(ZombiePathTest, AlongItsFloorItFindsWhoStandsOnItAndTakesNoLift) {
  const struct {
    int floor;
    bool bites;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& [floor, bites] : cases) {
    SCOPED_TRACE(floor);
    record.ppl.clear();
    record.guns.clear();
    Open(4);
    // A handle can be asked whether he still exists, where a reference would dangle once his body
    // is removed.
    const Handle<Drill> drill = Survivor(GunType::Bat, 6, floor);
    drill->isFighting = false;
    const Walker& zombie = Zombie(-3, kTough, ZombieType::Normal, {.path = ZombiePath::Floor});
    const float y = zombie.Position().y;
    RunSeconds(30);
    // Bitten to death, his body may be gone by now.
    EXPECT_EQ(!drill || drill->IsDead() || drill->vitals.Health < drill->vitals.MaxHealth(), bites);
    // Equal height to the last bit shows that it never took a lift, even with somebody on the
    // floor above.
    EXPECT_EQ(zombie.Position().y, y);
    if (!bites) EXPECT_EQ(zombie.Position().x, 0);
    Clear();
  }
}

}  // namespace
}  // namespace dunmere
