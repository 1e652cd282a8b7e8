/*
 * Lets survivors fight zombies in a running world and reads the result from the record's stocks,
 * the zombies' health and the weapon's state. WeaponStyle and Sight are what vary: the same gun is
 * tried under home and battle rules. Zombies mostly stand still with kTough health, so that a loss
 * shows a hit without ending the target. Cases that depend on stocks set the record before Open
 * and finish with Clear.
 */
#include "CombatYard.h"

namespace dunmere {
namespace {

using WeaponTest = CombatYard;

/// A fighter who takes his bullets and medkits from the battle's stock and swings, jams and reaches as the battle has
/// it.
FighterStyle BattleStyle() {
  // The two members at the end choose which stock in the record he draws on, so bb and bm are used
  // in place of the home's.
  return {.sight = Sight::Cone,
          .weapon = {.flamesAll = false,
                     .swingsBroken = false,
                     .meleeNeedsBullets = true,
                     .jamEndsOnCrouch = true,
                     .fixedReach = 100},
          .bullets = &KVMRJSON::bb,
          .medkits = &KVMRJSON::bm};
}

TEST_F(WeaponTest, TheShotgunsLastShellOnlyStartsTheReloadWhichLastsAsLongAsItsSound) {
  Open();
  const Weapon& weapon = Survivor(GunType::Ithaca, 5).weapon;
  Walker& zombie = Zombie(4, kTough);
  // A zombie that doesn't walk stays within range and at the same distance for the whole clip.
  zombie.MoveSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return weapon.IsReloading(); }));
  // Each shot fires four pellets and each pellet costs one bullet. The clip's last shell isn't
  // fired, so a clip of n spends 4 * (n - 1), and the zombie's loss shows that all of them hit.
  const int pellets = 4 * (weapon.stats.clipsize - 1);
  EXPECT_EQ(record.blts, 1000 - pellets);
  EXPECT_EQ(zombie.zhealth, kTough - static_cast<float>(pellets) * weapon.stats.damage);

  const float start = engine.time.Now();
  ASSERT_TRUE(RunUntil([&] { return !weapon.IsReloading(); }));
  EXPECT_NEAR(engine.time.Now() - start, engine.audio.Get("guns/Ithaca_reload").length, 0.1);
}

TEST_F(WeaponTest, AWornGunJamsBreaksAndLeavesHimHisFists) {
  // He stands among twelve zombies for minutes, and the medkits keep him alive until his gun is
  // gone.
  record.meds = 1000;
  Open();
  const Weapon& weapon = Survivor(GunType::MP5, 5, 0, {}, 8).weapon;
  // Twelve targets are there because a lucky headshot ends even a tough zombie.
  for (int i = 0; i < 12; ++i) Zombie(3, kTough).MoveSpeed = 0;
  ASSERT_TRUE(RunUntil([&] { return weapon.IsJammed(); }));
  const int bullets = record.blts;
  ASSERT_TRUE(RunUntil([&] { return !weapon.IsJammed(); }));
  // Clearing a jam costs time but no bullets.
  EXPECT_EQ(record.blts, bullets);

  ASSERT_TRUE(RunUntil([&] { return record.guns[0].hp == kBrokenGun; }, 600));
  // This one is untouched by the gun, so its first loss is the work of his fists: one punch of 20.
  Walker& near = Zombie(4, kTough);
  ASSERT_TRUE(RunUntil([&] { return near.zhealth < kTough; }));
  EXPECT_EQ(near.zhealth, kTough - 20);
  EXPECT_TRUE(RunUntil([&] { return near.IsAttacking(); }, 0.2f));
}

TEST_F(WeaponTest, OneFlameSetsAllInItsConeBurningOrOnlyTheFirst) {
  for (const bool flamesAll : {true, false}) {
    SCOPED_TRACE(flamesAll);
    record.fuel = 1;
    Open();
    Survivor(GunType::Flamethrower, 5, 0, {.weapon = {.flamesAll = flamesAll}});
    const Walker* zombies[] = {&Zombie(2, kTough), &Zombie(2.5f, kTough), &Zombie(3, kTough)};
    RunSeconds(0.7f);
    // One unit of fuel pays for one flame, so whatever burns below was lit by that flame alone.
    EXPECT_EQ(record.fuel, 0);
    EXPECT_EQ(std::ranges::count_if(zombies, &Walker::IsFired), flamesAll ? 3 : 1);
    Clear();
  }
}

TEST_F(WeaponTest, AMeleeWeaponSwingsBrokenOrWithoutBulletsOnlyIfItsStyleLetsIt) {
  const FighterStyle home;
  const FighterStyle battle = BattleStyle();
  const struct {
    const char* name;
    const FighterStyle& style;
    int condition;
    int bullets;
    // A swing is known by its noise and a hit by the zombie's loss, because a broken bat at home
    // is still swung but does no harm.
    bool swings;
    bool hurts;
  } cases[] = {
      {"home, broken", home, kBrokenGun, 5, true, false},      {"home, no bullets", home, 100, 0, true, true},
      {"battle, broken", battle, kBrokenGun, 5, false, false}, {"battle, no bullets", battle, 100, 0, false, false},
      {"battle, one bullet", battle, 100, 1, true, true},
  };
  for (const auto& [name, style, condition, bullets, swings, hurts] : cases) {
    SCOPED_TRACE(name);
    // Both stocks get the same count, so the result doesn't hang on which one the style reads, and
    // the check below covers both.
    record = {.day = 1, .blts = bullets, .bb = bullets};
    Open();
    const Drill& drill = Survivor(GunType::Bat, 5, 0, style, condition);
    Walker& zombie = Zombie(4.4f, kTough);
    zombie.MoveSpeed = 0;
    RunSeconds(3);
    EXPECT_EQ(drill.noises > 0, swings);
    EXPECT_EQ(zombie.zhealth < kTough, hurts);
    EXPECT_EQ(std::tuple(record.blts, record.bb), std::tuple(bullets, bullets)) << "a blow spends no bullet";
    Clear();
  }
}

TEST_F(WeaponTest, AJamEndsOnACrouchOnlyIfItsStyleSaysSo) {
  for (const bool jamEndsOnCrouch : {false, true}) {
    SCOPED_TRACE(jamEndsOnCrouch);
    record = {.day = 1, .blts = 1000, .meds = 1000};
    Open();
    Drill& drill = Survivor(GunType::MP5, 5, 0, {.weapon = {.jamEndsOnCrouch = jamEndsOnCrouch}}, 8);
    for (int i = 0; i < 12; ++i) Zombie(3, kTough).MoveSpeed = 0;
    ASSERT_TRUE(RunUntil([&] { return drill.weapon.IsJammed(); }));
    // He crouches only once the gun has jammed, and with no cover set, so the crouch alone is what
    // can end the jam.
    drill.isCrouching = true;
    // One try takes at most 0.51 s and four clicks of 0.21 s; a jam of a gun this worn takes nine.
    RunSeconds(1.5f);
    EXPECT_EQ(drill.weapon.IsJammed(), !jamEndsOnCrouch);
    Clear();
  }
}

TEST_F(WeaponTest, AFixedReachIsEveryGunsButNoMeleeWeapons) {
  const struct {
    GunType gun;
    // Zero leaves the gun its own reach, which for the AK47 is less than 20.
    float fixedReach;
    float distance;
    bool hits;
  } cases[] = {
      {GunType::AK47, 0, 20, false},    {GunType::AK47, 100, 20, true},         {GunType::AK47, 100, 95, true},
      {GunType::Ithaca, 100, 20, true}, {GunType::Flamethrower, 100, 20, true}, {GunType::Bat, 100, 2, false},
  };
  for (const auto& [gun, fixedReach, distance, hits] : cases) {
    SCOPED_TRACE(testing::Message() << NameOf(gun) << " " << fixedReach << " " << distance);
    record = {.day = 1, .blts = 1000, .fuel = 100};
    Open();
    const Drill& drill = Survivor(gun, -20, 0, {.sight = Sight::Cone, .weapon = {.fixedReach = fixedReach}});
    // Read before the fight: a fixed reach of 100 lets the flame hit at 20, but the weapon's own
    // distance still gives the length of the jet.
    const float flame = drill.weapon.stats.distance;
    // He stands at the far left, so a distance of 95 puts the zombie at 75, well past the house's
    // front.
    Walker& zombie = Zombie(-20 + distance, kTough);
    zombie.MoveSpeed = 0;
    RunSeconds(2);
    EXPECT_EQ(zombie.zhealth < kTough, hits);
    if (gun == GunType::Flamethrower)
      EXPECT_EQ(flame, RealTables().gunsData[gun].Reach()) << "the jet keeps its length";
    Clear();
  }
}

TEST_F(WeaponTest, ASightSaysWhetherASlabOrTheAngleHidesAZombie) {
  const struct {
    // PastTarget is stopped by the slab. Cone sees through it but keeps to the angle, so it loses
    // a zombie straight overhead at 90 degrees. Free heeds neither.
    Sight sight;
    float zombieX;
    bool hits;
  } cases[] = {
      // Up one floor at a slant, through the slab.
      {Sight::PastTarget, 3.5f, false},
      {Sight::Cone, 3.5f, true},
      {Sight::Free, 3.5f, true},
      // Straight above him.
      {Sight::Cone, 5, false},
      {Sight::Free, 5, true},
  };
  for (const auto& [sight, zombieX, hits] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(sight) << " " << zombieX);
    record = {.day = 1, .blts = 1000};
    Open(3);
    Survivor(GunType::AK47, 5, 0, {.sight = sight});
    Walker& zombie = Zombie(zombieX, kTough);
    // Zombie puts it on the road, so it has to be lifted to the floor above, which exists because
    // three rooms make two floors.
    zombie.position.y = kFloorY[1] + kStandingHeight;
    zombie.MoveSpeed = 0;
    RunSeconds(2);
    EXPECT_EQ(zombie.zhealth < kTough, hits);
    Clear();
  }
}

}  // namespace
}  // namespace dunmere
