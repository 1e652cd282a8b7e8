/*
 * Sets zombies of different kinds against walls, a mine and people who don't fight, and checks
 * whom they hit and who is credited. Some tests let the world run until something happens, others
 * call TakeDamage directly and read the outcome at once. Kills reach the record through Walker's
 * OnDeath, so the kill count and the survivors' experience show both the deaths and their owner.
 */
#include "CombatYard.h"

namespace dunmere {
namespace {

class ZombieTest : public CombatYard {
 protected:
  ZombieTest() { engine.time.scale = 4; }

  /// Somebody who is alive, so that the fight goes on, but takes no part in it.
  Drill& Bystander(float x) {
    Drill& drill = Survivor(GunType::Bat, x);
    drill.isFighting = false;
    return drill;
  }
};

TEST_F(ZombieTest, NoKindPassesAWallThatStandsAndEachGoesOnWhenItFalls) {
  for (const ZombieType ztype : AllOf<ZombieType>()) {
    SCOPED_TRACE(NameOf(ztype));
    record = {.day = 1, .rms = 1};
    Open();
    // Two who stand as one, in two walls that stand as one.
    for (const float x : {-0.1f, -0.1f, 7.f}) Bystander(x);
    for (const float x : {0.f, 0.01f}) Fence(FenceType::WoodWall, x);
    Walker& zombie = Zombie(-3, kTough, ztype);
    // The wait ends when it gets past the walls or when they fall, so a fence still there
    // afterwards means that it slipped through.
    ASSERT_TRUE(RunUntil([&] { return zombie.Position().x > -0.4f || !HasFences(); }, 300));
    EXPECT_FALSE(HasFences());
    // Emptying the list takes it on to the survivor at 7, well beyond the fallen walls.
    EXPECT_TRUE(RunUntil([&] { return record.ppl.empty(); }));
    RunFrames(2);
    EXPECT_FALSE(zombie.IsAttacking());
    zombie.Destroy();
  }
}

TEST_F(ZombieTest, AToxicZombieHitsFromAfarButNeverAMine) {
  Open();
  const Drill& surv = Bystander(7);
  Fence(FenceType::Mina, 5);
  const Walker& zombie = Zombie(0.5f, kTough, ZombieType::Toxic);
  ASSERT_TRUE(RunUntil([&] { return zombie.IsAttacking(); }));
  // Stopping beyond 1.5 shows that it took aim at the survivor at 7, since the mine stands two
  // units nearer.
  EXPECT_GT(zombie.Position().x, 1.5f);
  ASSERT_TRUE(RunUntil([&] { return surv.vitals.Health < 100; }, 1));
  EXPECT_EQ(surv.vitals.Health, 50);
}

TEST_F(ZombieTest, ASpeedyBlastHitsZombiesByHalfAndCreditsNobody) {
  Open();
  const Drill& surv = Bystander(2);
  const OnlineFence& wall = Fence(FenceType::StoneWall, 1);
  Walker& speedy = Zombie(0, 10, ZombieType::Speedy);
  const Walker& near = Zombie(-1, 100);
  const Walker& far = Zombie(-4, 100);
  // Its 25 health is just what the blast takes from a zombie, so it dies with the speedy one and
  // makes the second kill.
  Zombie(-2, 25);
  speedy.TakeDamage(10, "s0");
  // People lose 50 and zombies half of that, so 100 becomes 75, while the one four units away is
  // out of reach.
  EXPECT_EQ(std::tuple(near.zhealth, far.zhealth), std::tuple(75, 100));
  EXPECT_EQ(surv.vitals.Health, 50);
  EXPECT_EQ(wall.health, 1750);
  EXPECT_EQ(record.kill, 2);
  // Two died but only one kill is paid, the speedy zombie that "s0" hit himself.
  EXPECT_EQ(record.ppl[0].exp, "15.00");
}

TEST_F(ZombieTest, AnyHitCanBeAHeadshotAndTheBodyCountsUntilItIsGone) {
  int slowMotions = 0;
  arena.slowMotion = [&] { ++slowMotions; };
  Open();
  Walker& zombie = Zombie(0, kTough);
  // Two thousand points can't use up kTough, so a headshot must have ended it. The hits that
  // follow fall on a dead body and must not count a second kill.
  for (int i = 0; i < 2000; ++i) zombie.TakeDamage(1, "FENCE");
  EXPECT_EQ(std::tuple(slowMotions, record.kill), std::tuple(1, 1));
  const auto hasZombies = [&] { return !world.FindByTag(kEnemyTag).empty(); };
  RunFrames(10);
  EXPECT_TRUE(hasZombies());
  RunFrames(10);
  EXPECT_FALSE(hasZombies());
}

}  // namespace
}  // namespace dunmere
