/*
 * Tests what fences, turrets, mines and generators do to zombies and to themselves. Most tests
 * build one defence in a fresh yard, put zombies near it, let game time run and then compare
 * healths and the base record. Fences keep their own health while the game runs, so a snapshot has
 * to be taken before the record's fence list is read.
 */
#include "WaveTest.h"

namespace dunmere {
namespace {

class DefenceTest : public WaveTest {
 protected:
  OnlineFence& Build(FenceType type, int gen = 0) {
    base = {.day = 1, .blts = 1000, .gen = gen, .rms = 4};
    // The survivor keeps the fight from being lost at once. He has only a bat and stands three
    // units behind the defence, so that the harm measured comes from the defence.
    AddSurvivor(GunType::Bat, 7);
    AddFence(type, 4);
    Open();
    return *garrison.Fences()[0];
  }
};

TEST_F(DefenceTest, EachKindDoesItsOwnHarm) {
  // The electric wall and the turret appear twice because they harm only with a suitable
  // generator: type 2 here, against none. Each hit of the Koster does two thirds of the one
  // before: 10, 6.67, 4.44.
  const struct {
    FenceType type;
    int gen;
    float lossAfterThreeHits;
  } cases[] = {
      {FenceType::WoodWall, 2, 0},
      {FenceType::Provoloka, 0, 90},
      {FenceType::ElectroWall, 2, 150},
      {FenceType::ElectroWall, 0, 0},
      {FenceType::Koster, 0, 10 + 6.67 + 4.44},
      {FenceType::Turret, 2, 108},
      {FenceType::Turret, 0, 0},
  };
  for (const auto& [type, gen, loss] : cases) {
    SCOPED_TRACE(testing::Message() << NameOf(type) << " " << gen);
    const OnlineFence& fence = Build(type, gen);
    OnlineZombie& zombie = Zombie(3.2f, 1000);
    // For a loss of 0 the condition can never hold, so the whole four seconds pass without harm.
    // Otherwise the run stops at the third hit, before a fourth can spoil the sum.
    RunUntil([&] { return zombie.zhealth <= 1000 - loss + 0.1f && loss > 0; }, 4);
    EXPECT_NEAR(zombie.zhealth, 1000 - loss, 0.1);
    // The fence must lose health too. This proves that the zombie got to it, so a loss of 0 does
    // not merely mean that they never met.
    EXPECT_TRUE(RunUntil([&] { return fence.health < fence.MaxHealth() - 40; }, 2));
    zombie.Destroy();
    RunFrames(1);
  }
}

// Once the fight is decided, nothing in it fires or is hurt: no record changes after its end.
TEST_F(DefenceTest, NoDefenceGoesOffOnceTheFightIsDecided) {
  for (const auto& [type, gen] : {std::pair{FenceType::Mina, 0},
                                  {FenceType::Provoloka, 0},
                                  {FenceType::Koster, 0},
                                  {FenceType::ElectroWall, 2}}) {
    SCOPED_TRACE(NameOf(type));
    const OnlineFence& fence = Build(type, gen);
    arena.isOver = true;
    OnlineZombie& zombie = Zombie(3.4f, 1000);
    RunSeconds(3);
    EXPECT_EQ(zombie.zhealth, 1000);
    EXPECT_EQ(fence.health, fence.MaxHealth());
    // The one fence left in the record matters most for the mine, which would be gone had it
    // exploded.
    garrison.SnapshotFences();
    EXPECT_EQ(Count(base.fncs), 1);
    zombie.Destroy();
    arena.isOver = false;
    RunFrames(1);
  }
}

TEST_F(DefenceTest, AMineGoesOffOnceForAllAroundIt) {
  // The mine is hit for 100000 beforehand and must still be there to explode: damage does not
  // remove it.
  Build(FenceType::Mina).TakeDamage(kTough);
  int shakes = 0;
  arena.doShake = [&](float) { ++shakes; };
  const OnlineZombie* zombies[] = {&Zombie(3.4f, 1000), &Zombie(3.4f, 1000), &Zombie(2, 1000)};
  RunSeconds(3);
  // Every zombie loses 300 once, including the one that started farther back, and the single shake
  // shows one blast for all.
  for (const OnlineZombie* zombie : zombies) EXPECT_EQ(zombie->zhealth, 700);
  EXPECT_EQ(shakes, 1);
  garrison.SnapshotFences();
  EXPECT_TRUE(base.fncs.empty());
}

TEST_F(DefenceTest, ATurretWaitsForItsReloadButtonWhichNeedsBullets) {
  OnlineFence& turret = Build(FenceType::Turret, 2);
  // Zombies that neither move nor fall soon keep the turret firing until its clip is empty.
  for (int i = 0; i < 8; ++i) Zombie(3, kTough).MoveSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return turret.ReloadCanvas(); }));
  // Repair mode hides the reload button for its duration only. The button is back below, where the
  // reload without bullets fails.
  turret.EnableRepair();
  EXPECT_FALSE(turret.ReloadCanvas());
  turret.DisableRepair();

  base.blts = 0;
  EXPECT_FALSE(turret.CanTurretReload());
  turret.TurretReload();
  EXPECT_TRUE(turret.ReloadCanvas());
  base.blts = 5;
  EXPECT_TRUE(turret.CanTurretReload());
  turret.TurretReload();
  EXPECT_FALSE(turret.CanTurretReload()) << "a clip that is full waits for nothing";
  // After 0.9 seconds all 5 bullets are still in stock, so reloading takes none by itself. They go
  // once the turret fires again.
  RunSeconds(0.9f);
  EXPECT_EQ(base.blts, 5);
  EXPECT_TRUE(RunUntil([&] { return base.blts < 5; }, 0.5f));
}

TEST_F(DefenceTest, WearAloneDestroysNothingButTheNextHitDoes) {
  OnlineFence& turret = Build(FenceType::Turret, 2);
  turret.health = 1;
  Zombie(3, kTough).MoveSpeed = 0;
  // The zombie stands still out of reach, so the turret's own firing wears it from 1 to below
  // zero. It stays in the garrison until a hit arrives.
  ASSERT_TRUE(RunUntil([&] { return turret.health < 0; }));
  RunSeconds(1);
  ASSERT_EQ(garrison.Fences().size(), 1);
  turret.TakeDamage(1);
  EXPECT_TRUE(garrison.Fences().empty());
}

TEST_F(DefenceTest, OnARaidedBaseATurretFightsAttackersWithItsOwnersBulletsAndReloadsItself) {
  // A target on the raid layer that counts hits and loses no health, so it stays up for as long as
  // there are bullets.
  struct Attacker : Target {
    Attacker(World& world, Arena& arena) : Target(world, arena, {.layer = kRaidLayer, .touches = 0}) {}
    void TakeDamage(float, std::string_view) override { ++hits; }
    int hits = 0;
  };
  KVMRJSON opponent{.blts = 40};
  auto& generator = world.Spawn<OnlineGenerator>(arena);
  generator.isRaid = true;
  world.Spawn<OnlineFence>(arena, FenceOwner{opponent, generator, true}, AddFence(FenceType::Turret, 4));
  auto& attacker = world.Spawn<Attacker>(arena);
  attacker.position = {3, kGroundY + kStandingHeight};
  RunSeconds(150);
  // All 40 of the opponent's bullets hit, with nobody pressing reload, and the player's own 1000
  // are untouched.
  EXPECT_EQ(std::tuple(attacker.hits, opponent.blts, base.blts), std::tuple(40, 0, 1000));
  EXPECT_TRUE(generator.IsWorking());
}

TEST_F(DefenceTest, OnlyThePlainGeneratorStallsAndItMayTakeSeveralPulls) {
  engine.time.scale = 4;
  Build(FenceType::WoodWall, 1);
  OnlineGenerator& generator = garrison.Generator();
  ASSERT_TRUE(RunUntil([&] { return generator.canvas; }, 146));
  EXPECT_GT(engine.time.Now(), 30);
  while (!generator.IsWorking()) {
    generator.GeneratorStart();
    EXPECT_FALSE(generator.canvas);
    // While a pull is under way the button is hidden and the generator is still off, so both sides
    // are false. The wait ends when exactly one turns true: the button is back for another pull,
    // or the generator runs.
    ASSERT_TRUE(RunUntil([&] { return generator.canvas != generator.IsWorking(); }, 2));
  }
  base.gen = 2;
  garrison.LoadGenerator();
  EXPECT_FALSE(RunUntil([&] { return !generator.IsWorking(); }, 146));
}

}  // namespace
}  // namespace dunmere
