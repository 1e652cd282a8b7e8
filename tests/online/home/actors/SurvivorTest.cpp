/*
 * Tests survivors in the yard: how they fight, what they spend and earn, and how they are dragged
 * about. Actors and the base record are separate, so the tests change one and watch how the other
 * follows. Starting a fight reads the record into the actors, and snapshots write positions back.
 */
#include "WaveTest.h"

namespace dunmere {
namespace {

using SurvivorTest = WaveTest;

TEST_F(SurvivorTest, EveryWeaponKillsSpendsItsOwnStockAndEarnsExperience) {
  for (const GunType gun : AllOf<GunType>()) {
    SCOPED_TRACE(NameOf(gun));
    base = {.day = 1, .blts = 100, .meds = 100, .fuel = 100, .rms = 1};
    AddSurvivor(gun, 5);
    Open();
    // The handle turns false when the zombie is gone, so it can be asked after the zombie's end,
    // when a plain reference could not.
    const Handle<OnlineZombie> zombie = Zombie(3, 55);
    KVMRJSON beforeLoot = base;
    // Loot can refill the stock a weapon has just spent. The copy is refreshed only while there is
    // no kill, so it keeps the stock as it was before the loot.
    arena.loadRes = [&] { beforeLoot = base.kill == 0 ? base : beforeLoot; };
    ASSERT_TRUE(RunUntil([&] { return !zombie; }));
    EXPECT_EQ(base.ppl[0].exp, "15.00");
    EXPECT_EQ(base.fuel < 100, gun == GunType::Flamethrower);
    EXPECT_EQ(beforeLoot.blts < 100, gun != GunType::Flamethrower && !OnlineHelpers::GunIsMelee(gun));
    // The callback refers to a variable of this turn of the loop, so it is replaced before that
    // variable goes.
    arena.loadRes = [] {};
  }
}

TEST_F(SurvivorTest, TheGunIsFoundByItsOwnerAndReadAgainForEachWave) {
  base.guns.push_back({GunType::Bat, "", 50, 0});
  AddSurvivor(GunType::Makarov, 5, 0, kBrokenGun);
  Open();
  OnlineSurv& surv = *garrison.Survs()[0];
  surv.TakeDamage(30);

  // The new record has one gun, at an index where a different one was before, so only the owner's
  // id can lead to it.
  base.guns = {{GunType::Flamethrower, surv.peopleID, 100, 2}};
  base.ppl[0].st = 4;
  base.fuel = 10;
  garrison.StartFight();
  // The 30 damage stays: a new fight reads gun and stats again but does not heal.
  EXPECT_EQ(surv.vitals.Health, 70);
  EXPECT_EQ(surv.vitals.ST, 4);
  Zombie(2, kTough);
  EXPECT_TRUE(RunUntil([&] { return base.guns[0].hp < 100; }, 3));
}

TEST_F(SurvivorTest, ASlabHidesZombiesAndNobodyFiresOutsideAWave) {
  base.rms = 3;
  AddSurvivor(GunType::AK47, 6, 1);
  Open();
  // Two silences with different causes: here the fight is on but a floor lies between them, and
  // later the zombie is in view but the fight has ended. That same zombie is fired at once the
  // fight starts again.
  Zombie(3, kTough).MoveSpeed = 0;
  RunSeconds(2);
  garrison.EndFight();
  Zombie(-4, kTough).position.y = -2.25f;
  RunSeconds(2);
  EXPECT_EQ(base.blts, 1000);
  garrison.StartFight();
  EXPECT_TRUE(RunUntil([&] { return base.blts < 1000; }));
}

TEST_F(SurvivorTest, AfterATotalLossNoActorChangesTheRecord) {
  base.gen = 2;
  base.meds = 1;
  AddSurvivor(GunType::Ithaca, 5);
  for (const FenceType type : {FenceType::Turret, FenceType::Provoloka, FenceType::Koster}) AddFence(type, 0);
  Open();
  OnlineSurv& surv = *garrison.Survs()[0];
  // 101 damage would kill, but the one medkit is spent instead and he lives. The next deadly hit
  // finds none.
  surv.TakeDamage(101);
  EXPECT_EQ(base.meds, 0);

  // His own pellet sets off the blast that kills him, and the scene replaces the record there and then.
  const KVMRJSON shrunk{.blts = 7};
  arena.survivorDied = [&](const OnlinePeople&) {
    EXPECT_EQ(std::tuple(base.kill, base.lost, base.t4p, Count(base.ppl)), std::tuple(1, 1, 1, 0));
    EXPECT_TRUE(base.guns[0].InStorage());
    // From here on any index an actor still holds points into lists that are now empty. Turret,
    // fences and leftover zombies get 20 seconds to touch the record.
    base = shrunk;
  };
  Zombie(4, 1, ZombieType::Speedy).damage = 500;
  Zombie(3, 1);
  Zombie(-4, 1);
  RunSeconds(20);
  EXPECT_TRUE(arena.isOver);
  EXPECT_EQ(base, shrunk);
}

TEST_F(SurvivorTest, DraggingStaysInTheHouseAndEndsOnAFloor) {
  base.rms = 3;
  AddSurvivor(GunType::AK47, 5);
  AddFence(FenceType::WoodWall, 0);
  Open();
  RunSeconds(3);
  const auto drag = [&](Vec2 from, Vec2 to) {
    PointAt(InputEvent::Kind::PointerDown, from);
    PointAt(InputEvent::Kind::PointerMove, to);
    PointAt(InputEvent::Kind::PointerUp, to);
    RunSeconds(2);
  };
  const OnlineSurv& surv = *garrison.Survs()[0];
  // Without move mode the drag must do nothing, so x stays at 5.
  drag(surv.Position(), {2, -2});
  EXPECT_EQ(surv.Position().x, 5);

  garrison.EnableMove();
  // The target is far beyond the right wall and just under the upper floor: x stops at 7.885 and
  // the feet settle on that floor.
  drag(surv.Position(), {30, kFloorY[1] - 0.05f});
  // Dropped high up on the left, the fence stops at the left limit, about -5.72, and falls to the
  // ground.
  drag(garrison.Fences()[0]->Position(), {-30, 30});
  garrison.SnapshotPeople();
  garrison.SnapshotFences();
  EXPECT_EQ(base.ppl[0].posx, "7.885");
  EXPECT_NEAR(surv.Foot().y, kFloorY[1], 0.03);
  EXPECT_NEAR(OnlineHelpers::MakeFloat(base.fncs[0].posx), -5.45 * 1.05, 0.001);
  EXPECT_NEAR(garrison.Fences()[0]->Foot().y, kGroundY, 0.03);
}

}  // namespace
}  // namespace dunmere
