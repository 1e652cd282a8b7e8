/*
 * Exercises the launch rules for raids, city trips, rides and battles on small hand-built bases.
 * Each test calls a launch function, then reads back both its answer and the fields it may have
 * spent.
 */
#include "online/home/sorties/SortieRules.h"

#include <gtest/gtest.h>

namespace dunmere {
namespace {

using namespace SortieRules;

TEST(SortieRules, TheFirstRaidIsFreeButNeedsTimeLeft) {
  KVMRJSON base{.raid = true, .rdtm = 2};
  EXPECT_FALSE(LaunchRaid(base));
  base.rdtm = 4;
  EXPECT_TRUE(LaunchRaid(base));
  // The first launch leaves the 4 as it is. The second takes 2, and with 2 left no raid is on
  // offer.
  EXPECT_EQ(base.rdtm, 4);
  EXPECT_TRUE(LaunchRaid(base));
  EXPECT_EQ(base.rdtm, 2);
  EXPECT_FALSE(CheckRaids(base));
}

TEST(SortieRules, TheCityIsOfferedWithoutFuelButVisitedOnceAndOnlyWithIt) {
  KVMRJSON base{.fuel = 15, .city = 20};
  EXPECT_FALSE(CheckRaids(base));
  base.car = 1;
  EXPECT_TRUE(CheckRaids(base));
  EXPECT_FALSE(LaunchCity(base));
  // 45 would pay for two visits at 20 each, so the second refusal is not for want of fuel, and the
  // final 25 shows one payment.
  base.fuel = 45;
  EXPECT_TRUE(LaunchCity(base));
  EXPECT_FALSE(LaunchCity(base));
  EXPECT_EQ(base.fuel, 25);
}

TEST(SortieRules, ARoadIsChosenButNotYetPaid) {
  KVMRJSON base{.fuel = 77, .car = 1, .rds = {0, 77, 120}};
  EXPECT_FALSE(LaunchRide(base, 0));
  // Road 2 costs 120 against 77 in hand, while road 1 costs exactly 77, which is enough.
  EXPECT_FALSE(LaunchRide(base, 2));
  EXPECT_TRUE(LaunchRide(base, 1));
  EXPECT_EQ(base.rd, 1);
  EXPECT_EQ(base.fuel, 77);
  base.rds = {0, 0, 0};
  EXPECT_FALSE(CheckCarModes(base));
}

TEST(SortieRules, ABattleTakesItsStockOnceAndNothingWhenRefused) {
  KVMRJSON base{.blts = 900, .meds = 10, .car = 1, .btl = 1, .ppl = std::vector<OnlinePeople>(6)};
  const KVMRJSON before = base;
  // Each setup mends what the one before was refused for, which pins the order of the checks:
  // bullets, meds, an empty squad, then a squad too large.
  const std::pair<BattleSetup, std::string_view> refusals[] = {
      {{0, 0, {}}, "obnobullets"},
      {{1, 0, {}}, "obnomeds"},
      {{1, 1, {}}, "brigadeno"},
      {{1, 1, {0, 1, 2, 3, 4, 5}}, "brigadetoobig"},
  };
  for (const auto& [setup, refusal] : refusals) {
    EXPECT_EQ(BattleRefusal(setup), refusal);
    EXPECT_FALSE(LaunchBattle(base, setup));
  }
  EXPECT_TRUE(base == before);

  const BattleSetup setup{250, 3, {1, 4}};
  EXPECT_TRUE(LaunchBattle(base, setup));
  // The 650 bullets and 7 meds left would cover this setup again, so the refusal is not for a
  // shortage.
  EXPECT_FALSE(LaunchBattle(base, setup));
  EXPECT_EQ(std::tie(base.blts, base.bb, base.meds, base.bm), std::make_tuple(650, 250, 7, 3));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(base.ppl[i].btl == 1, setup.squad.contains(i));
}

}  // namespace
}  // namespace dunmere
