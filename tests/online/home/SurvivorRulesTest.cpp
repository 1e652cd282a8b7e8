/*
 * Checks levelling, specialisation, gun changes, repairs and departures of survivors. Most tests
 * start from the same two-person base and address people and guns by their index in it, so the
 * order of its lists matters.
 */
#include "online/home/survivors/SurvivorRules.h"

#include <gtest/gtest.h>

namespace dunmere {
namespace {

using namespace SurvivorRules;

KVMRJSON TwoSurvivors() {
  KVMRJSON base;
  base.ppl = {{.id = "ann", .lvl = 1}, {.id = "bob", .lvl = 1}};
  // A gun belongs to whoever's id it carries, and an empty owner means storage. Ann's gun is
  // therefore at index 2, not 0.
  base.guns = {{GunType::Bat, "", 90}, {GunType::Glock, "bob", 80}, {GunType::AK47, "ann", kBrokenCondition}};
  return base;
}

TEST(SurvivorRules, APointBuysOneLevelAndOneStatUntilNoneIsLeft) {
  KVMRJSON base = TwoSurvivors();
  OnlinePeople& ann = base.ppl[0];
  ann = {.st = kMaxStatPoints, .lvl = 5, .exp = "1200.00"};
  EXPECT_EQ(LevelUpPoints(ann), 3);
  EXPECT_EQ(ReachedLevel(ann), 8);
  EXPECT_EQ(CountLevelUps(base), 1);
  // A full stat is refused while other stats can still grow, and the point is kept for them.
  EXPECT_FALSE(RaiseStat(ann, &OnlinePeople::st));

  // Five presses meet only three points, from level 5 to the reached 8, so the last two must
  // change nothing.
  for (int press = 0; press < 5; ++press) RaiseStat(ann, &OnlinePeople::hp);
  EXPECT_EQ(ann.hp, 3);
  EXPECT_EQ(ann.lvl, 8);
  EXPECT_EQ(CountLevelUps(base), 0);
}

TEST(SurvivorRules, FullStatsStillReachTheTopLevelAndItsOneSpecialisation) {
  Random random(1);
  // The specialisation is drawn at random, so many trials from one fixed seed look for a draw of
  // None or one out of range.
  for (int trial = 0; trial < 50; ++trial) {
    OnlinePeople veteran{.st = 10, .hp = 10, .lv = 10, .lvl = 30, .exp = "20000.00"};
    EXPECT_FALSE(GrantTopLevelSpec(veteran, random));
    // With all three stats at 10, a press still succeeds without raising the stat. Otherwise such
    // a survivor could never get the specialisation, which was refused just before.
    EXPECT_TRUE(RaiseStat(veteran, &OnlinePeople::lv));
    EXPECT_EQ(veteran.lv, 10);
    EXPECT_TRUE(GrantTopLevelSpec(veteran, random));
    EXPECT_TRUE(InRange(veteran.spec) && veteran.spec != PeopleSpec::None);
    EXPECT_FALSE(GrantTopLevelSpec(veteran, random));
  }
}

TEST(SurvivorRules, TheOldGunGoesWhereTheNewOneWas) {
  KVMRJSON base = TwoSurvivors();
  ChangeGun(base, 0, 1);
  EXPECT_EQ(base.FindGunOf("ann")->gun, GunType::Glock);
  EXPECT_EQ(base.FindGunOf("bob")->gun, GunType::AK47);
  // Taking the Bat out of storage sends the Glock there. Guns trade owners and keep their places
  // in the list, so index 1 is still the Glock.
  ChangeGun(base, 0, 0);
  EXPECT_EQ(base.FindGunOf("ann")->gun, GunType::Bat);
  EXPECT_TRUE(base.guns[1].InStorage());
}

TEST(SurvivorRules, RepairKitsAreCappedAndNeverOverdrawn) {
  KVMRJSON base = TwoSurvivors();
  base.rpr = 2;
  EXPECT_TRUE(UseRepairKit(base, 0));
  EXPECT_TRUE(UseRepairKit(base, 1));
  EXPECT_FALSE(UseRepairKit(base, 0));
  EXPECT_EQ(base.guns[2].hp, 49);
  EXPECT_EQ(base.guns[1].hp, 100);
  EXPECT_EQ(base.rpr, 0);
}

TEST(SurvivorRules, TheDismissedTakeTheirGunsWorkersLeaveThemAndTheLastOneStays) {
  KVMRJSON dismissed = TwoSurvivors();
  EXPECT_TRUE(Dismiss(dismissed, 0));
  EXPECT_EQ(dismissed.guns.size(), 2u);
  EXPECT_NE(dismissed.FindGunOf("bob"), nullptr);

  KVMRJSON employed = TwoSurvivors();
  EXPECT_TRUE(MakeWorker(employed, 0));
  EXPECT_TRUE(employed.guns.at(2).InStorage());
  // Ann has left the list, so index 0 is now Bob, the last survivor, and both ways out are closed
  // to him.
  EXPECT_FALSE(MakeWorker(employed, 0));
  EXPECT_FALSE(Dismiss(employed, 0));
  EXPECT_EQ(employed.wrkrs, 1);
  EXPECT_EQ(employed.ppl.at(0).id, "bob");
}

}  // namespace
}  // namespace dunmere
