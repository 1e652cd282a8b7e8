#include "CombatYard.h"

namespace dunmere {
namespace {

using WeaponTest = CombatYard;

TEST_F(WeaponTest, TheShotgunsLastShellOnlyStartsTheReloadWhichLastsAsLongAsItsSound) {
  Open();
  const Weapon& weapon = Survivor(GunType::Ithaca, 5).weapon;
  Walker& zombie = Zombie(4, kTough);
  zombie.MoveSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return weapon.IsReloading(); }));
  const int pellets = 4 * (weapon.stats.clipsize - 1);
  EXPECT_EQ(record.blts, 1000 - pellets);
  EXPECT_EQ(zombie.zhealth, kTough - static_cast<float>(pellets) * weapon.stats.damage);

  const float start = engine.time.Now();
  ASSERT_TRUE(RunUntil([&] { return !weapon.IsReloading(); }));
  EXPECT_NEAR(engine.time.Now() - start, engine.audio.Get("guns/Ithaca_reload").length, 0.1);
}

TEST_F(WeaponTest, AWornGunJamsBreaksAndLeavesHimHisFists) {
  record.meds = 1000;
  Open();
  const Weapon& weapon = Survivor(GunType::MP5, 5, 0, {}, 8).weapon;
  for (int i = 0; i < 12; ++i) Zombie(3, kTough).MoveSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return weapon.IsJammed(); }));
  const int bullets = record.blts;
  ASSERT_TRUE(RunUntil([&] { return !weapon.IsJammed(); }));
  EXPECT_EQ(record.blts, bullets);

  ASSERT_TRUE(RunUntil([&] { return record.guns[0].hp == kBrokenGun; }, 600));
  Walker& near = Zombie(4, kTough);
  ASSERT_TRUE(RunUntil([&] { return near.zhealth < kTough; }));
  EXPECT_EQ(near.zhealth, kTough - 20);
  EXPECT_TRUE(RunUntil([&] { return near.IsAttacking(); }, 0.2f));
}

TEST_F(WeaponTest, OneFlameSetsAllInItsConeBurning) {
  record.fuel = 1;
  Open();
  Survivor(GunType::Flamethrower, 5);
  const Walker* zombies[] = {&Zombie(2, kTough), &Zombie(2.5f, kTough), &Zombie(3, kTough)};
  RunSeconds(0.7f);
  EXPECT_EQ(record.fuel, 0);
  for (const Walker* zombie : zombies) EXPECT_TRUE(zombie->IsFired());
}

}  // namespace
}  // namespace dunmere
