/*
 * Tests how the kinds of zombie walk, choose targets, explode and die. Most tests stop the
 * survivors from fighting, so that the changes in health come from the zombies or from damage
 * dealt by the test.
 */
#include "WaveTest.h"

namespace dunmere {
namespace {

class ZombieTest : public WaveTest {
 protected:
  // The walks last many game seconds, so time runs four times as fast.
  ZombieTest() { engine.time.scale = 4; }

  /// Somebody who is alive, so that the fight goes on, but takes no part in it.
  void OpenUnarmed() {
    Open();
    // Opening the yard starts the fight, so it can only be ended afterwards.
    garrison.EndFight();
  }
};

TEST_F(ZombieTest, NoKindPassesAWallThatStandsAndEachGoesOnWhenItFalls) {
  for (const ZombieType ztype : AllOf<ZombieType>()) {
    SCOPED_TRACE(NameOf(ztype));
    base = {.day = 1, .rms = 1};
    // Two who stand as one, in two walls that stand as one.
    for (const float x : {-0.1f, -0.1f, 7.f}) AddSurvivor(GunType::Bat, x);
    for (const float x : {0.f, 0.01f}) AddFence(FenceType::WoodWall, x);
    OpenUnarmed();
    OnlineZombie& zombie = Zombie(-3, kTough, ztype);
    // The wait ends when the zombie gets past the walls or when none is left. The next check then
    // fails if it slipped by one that was standing.
    ASSERT_TRUE(RunUntil([&] { return zombie.Position().x > -0.4f || garrison.Fences().empty(); }, 300));
    EXPECT_TRUE(garrison.Fences().empty());
    // Everyone has to fall, the two on the same spot included, so no target may hide another.
    EXPECT_TRUE(RunUntil([&] { return base.ppl.empty(); }));
    RunFrames(2);
    EXPECT_FALSE(zombie.IsAttacking());
    zombie.Destroy();
  }
}

TEST_F(ZombieTest, AToxicZombieHitsFromAfarButNeverAMine) {
  AddSurvivor(GunType::Bat, 7);
  AddFence(FenceType::Mina, 5);
  OpenUnarmed();
  const OnlineZombie& zombie = Zombie(0.5f, kTough, ZombieType::Toxic);
  const OnlineSurv& surv = *garrison.Survs()[0];
  ASSERT_TRUE(RunUntil([&] { return zombie.IsAttacking(); }));
  // The mine is two units nearer than the survivor. A zombie that aimed at it would have stopped
  // sooner, before 1.5.
  EXPECT_GT(zombie.Position().x, 1.5f);
  ASSERT_TRUE(RunUntil([&] { return surv.vitals.Health < 100; }, 1));
  EXPECT_EQ(surv.vitals.Health, 50);
}

TEST_F(ZombieTest, ASpeedyBlastHitsZombiesByHalfAndCreditsNobody) {
  AddSurvivor(GunType::Bat, 2);
  AddFence(FenceType::StoneWall, 1);
  OpenUnarmed();
  OnlineZombie& speedy = Zombie(0, 10, ZombieType::Speedy);
  const OnlineZombie& near = Zombie(-1, 100);
  const OnlineZombie& far = Zombie(-4, 100);
  Zombie(-2, 25);
  speedy.TakeDamage(10, "s0");
  // The survivor loses 50 and the near zombie 25, while the one at -4 is out of reach. The zombie
  // with 25 health dies of exactly its share.
  EXPECT_EQ(std::tuple(near.zhealth, far.zhealth), std::tuple(75, 100));
  EXPECT_EQ(garrison.Survs()[0]->vitals.Health, 50);
  EXPECT_EQ(garrison.Fences()[0]->health, 1750);
  EXPECT_EQ(base.kill, 2);
  // Two kills are counted, but the experience is for the speedy one alone, which was killed by a
  // named shooter.
  EXPECT_EQ(base.ppl[0].exp, "15.00");
}

TEST_F(ZombieTest, AnyHitCanBeAHeadshotAndTheBodyCountsUntilItIsGone) {
  int slowMotions = 0;
  arena.slowMotion = [&] { ++slowMotions; };
  OnlineZombie& zombie = Zombie(0, kTough);
  // 2000 hits of 1 cannot use up 100000 health, so only a headshot can end it. The hits that land
  // on the body afterwards must not count as another kill.
  for (int i = 0; i < 2000; ++i) zombie.TakeDamage(1, "FENCE");
  EXPECT_EQ(std::tuple(slowMotions, base.kill), std::tuple(1, 1));
  RunFrames(10);
  EXPECT_TRUE(garrison.HasZombies());
  RunFrames(10);
  EXPECT_FALSE(garrison.HasZombies());
}

}  // namespace
}  // namespace dunmere
