/*
 * Checks the arithmetic of a fight on bare values, with no world, house or figure behind it:
 * weapon scaling, wear and jams, health and rescue, burning, kill counts and the flow of a flame
 * jet. The tests share nothing, and each builds its own record or state. Where chance plays a
 * part, Random is seeded with 1, so a run repeats exactly, and rates measured over many rolls are
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "online/combat/actors/Weapon.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/rules/Burning.h"
#include "online/combat/rules/Casualties.h"
#include "online/combat/rules/GunRules.h"
#include "online/combat/rules/Vitals.h"

namespace dunmere {
namespace {

// At level 4 distance, damage and clip grow by 1.6, so 20 damage becomes 32, while the fire
// interval falls from 1 to 0.6. At level 10 the interval stops at 0.02 instead of reaching zero.
// The bat's distance doesn't grow with its level, and strength and the Strong bonus reach its
// damage but not the Makarov's: (26 + 15) * 1.2. In the same way Sniper raises the Dragunov's 20
// to 24 and leaves the Makarov alone.
TEST(GunRules, LevelStrengthAndSpecialisationScaleAWeapon) {
  const struct {
    GunType type;
    int level;
    PeopleSpec spec;
    WeaponStats expected;
  } cases[] = {
      {GunType::Makarov, 0, PeopleSpec::Sniper, {4, 1, 20, 10}},
      {GunType::Makarov, 4, PeopleSpec::None, {6.4f, 0.6f, 32, 16}},
      {GunType::Makarov, 10, PeopleSpec::Strong, {10, 0.02f, 50, 25}},
      {GunType::Dragunov, 0, PeopleSpec::Sniper, {4, 1, 24, 10}},
      {GunType::Bat, 2, PeopleSpec::Strong, {4, 0.8f, (26 + 15) * 1.2f, 13}},
  };
  for (const auto& [type, level, spec, expected] : cases) {
    const GunSpecs row{.type = type, .firerate = 1, .distance = 200, .damage = 20, .clipsize = 10};
    const WeaponStats gun = WeaponStats::Of(row, level, 5, spec);
    SCOPED_TRACE(testing::Message() << NameOf(type) << " +" << level);
    EXPECT_NEAR(gun.distance, expected.distance, 1e-4);
    EXPECT_NEAR(gun.fireRate, expected.fireRate, 1e-4);
    EXPECT_NEAR(gun.damage, expected.damage, 1e-4);
    EXPECT_EQ(gun.clipsize, expected.clipsize);
  }
}

TEST(GunRules, WearEndsInABrokenGunThatNeverJams) {
  Random random(1);
  OnlineGuns gun{.gun = GunType::AK47, .hp = 100};
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(RollJam(gun, random));
  int shots = 0;
  for (; gun.hp != kBrokenGun; ++shots) {
    WearGun(gun, random);
    // Condition steps from the last whole point straight to kBrokenGun, so zero is a value no gun
    // holds.
    ASSERT_NE(gun.hp, 0);
  }
  // A hundred points last about a thousand shots, so a shot costs a point roughly one time in ten.
  EXPECT_NEAR(shots, 1000, 300);
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(RollJam(gun, random));
  // The three values fit a tenth of the lost condition with halves rounded to the even number: 0.5
  // gives 0, 1.5 gives 2 and 9.5 gives 10.
  EXPECT_EQ(JamAttempts(95), 0);
  EXPECT_EQ(JamAttempts(85), 2);
  EXPECT_EQ(JamAttempts(5), 10);
}

// Elevation folds the left side onto the right, so 131 and 229 degrees count as 49 above and below
// the horizon. The limit lies between 49 and 51 degrees.
TEST(GunRules, TheAimConeIsTheSameOnBothSides) {
  for (const float degrees : {0.f, 49.f, -49.f, 131.f, 229.f})
    EXPECT_TRUE(GoodAngle(Elevation(Vec2::FromAngle(degrees))));
  for (const float degrees : {51.f, 90.f, 129.f, -51.f}) EXPECT_FALSE(GoodAngle(Elevation(Vec2::FromAngle(degrees))));
}

TEST(Vitals, OnlyHealthBelowZeroNeedsAMedkit) {
  Random random(1);
  int medkits = 1;
  Vitals vitals({.hp = 12, .lv = -1});
  // Full health here is 300, so this blow leaves exactly zero, which is still alive. The next
  // point takes it below zero and spends the medkit, which restores all 300.
  EXPECT_EQ(vitals.TakeDamage(300, medkits, false, random), Vitals::Outcome::Hurt);
  EXPECT_EQ(vitals.TakeDamage(1, medkits, false, random), Vitals::Outcome::Rescued);
  EXPECT_EQ(vitals.Health, 300);
  EXPECT_EQ(medkits, 0);
  EXPECT_EQ(vitals.TakeDamage(301, medkits, false, random), Vitals::Outcome::Killed);
}

TEST(Vitals, DodgesFailedRescuesAndSavedMedkitsComeAtTheirRates) {
  using enum Vitals::Outcome;
  const auto share = [](const OnlinePeople& person, bool canFail, Vitals::Outcome outcome) {
    Random random(1);
    int medkits = 10000;
    int count = 0;
    // A fresh Vitals for each roll keeps the blows independent, and 500 is more than its health,
    // so a blow that isn't dodged has to end in a rescue or a death. There is a medkit for each
    // roll, so the stock can't run out and skew the share.
    for (int i = 0; i < 10000; ++i) count += Vitals(person).TakeDamage(500, medkits, canFail, random) == outcome;
    return count / 10000.;
  };
  EXPECT_NEAR(share({.lv = 10}, false, Dodged), 0.5, 0.02);
  EXPECT_EQ(share({}, false, Rescued), 1);
  EXPECT_NEAR(share({}, true, Killed), 0.05, 0.01);
  EXPECT_NEAR(share({.spec = PeopleSpec::Medic}, false, RescuedForFree), 0.25, 0.02);
}

TEST(Burning, TicksWeakenAndASecondFireChangesNothing) {
  Random random(1);
  Burning burning;
  burning.Ignite(90, 0, random);
  burning.Ignite(900, 0.5f, random);
  EXPECT_EQ(burning.Tick(1), std::nullopt);
  // Each tick deals two thirds of the one before: 90 gives 60, then 40. Had the second Ignite
  // counted, these would come from 900.
  EXPECT_EQ(burning.Tick(1.1f), 60);
  EXPECT_EQ(burning.Tick(2), std::nullopt);
  EXPECT_EQ(burning.Tick(2.2f), 40);
  for (int i = 0; i < 8; ++i) burning.Tick(4.f + 2.f * static_cast<float>(i));
  EXPECT_FALSE(burning.IsFired());
}

TEST(Casualties, OnlyALivingSurvivorEarnsExperience) {
  KVMRJSON base{.ppl = {{.id = "a", .exp = "0.50"}, {.id = "FENCE", .exp = "0.00"}}};
  // Each of the three kills counts in the totals, but only "a" is paid, 0.50 + 15.00. "FENCE" gets
  // nothing even though a person with that id exists, and an unknown id is passed over.
  for (const auto* killer : {"a", "FENCE", "gone"}) CountKill(base, killer);
  EXPECT_EQ(base.ppl[0].exp, "15.50");
  EXPECT_EQ(base.ppl[1].exp, "0.00");
  EXPECT_EQ(std::tuple(base.kill, base.ticz, base.t1p), std::tuple(3, 3, 3));
}

// At home a unit of flame is three long, on a raid and in the city three and a half; a battle's jet is twelve long.
TEST(JetFlow, AJetStreamsThirtyPuffsASecondForEachUnitOfFlameAndTheyLiveThatManyTimesAsLong) {
  const struct {
    float reach;
    float unit;
    float perSecond;
    float lifetimes;
  } cases[] = {
      {3, WeaponStyle{}.flameUnit, 30, 1},
      {1.9f, 3, 19, 1.9f / 3},
      {7, 3.5f, 60, 2},
      {12, 3, 120, 4},
  };
  for (const auto& [reach, unit, perSecond, lifetimes] : cases) {
    SCOPED_TRACE(testing::Message() << reach << " by " << unit);
    const JetFlow flow = JetFlow::Of(reach, unit);
    // The ratio of reach to unit is used as it is, also below one: 1.9 by 3 gives 19 puffs a
    // second, not 30.
    EXPECT_NEAR(flow.perSecond, perSecond, 1e-4);
    EXPECT_NEAR(flow.lifetimes, lifetimes, 1e-5);
  }
}
}  // namespace
}  // namespace dunmere
