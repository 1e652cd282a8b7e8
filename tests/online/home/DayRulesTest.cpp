/*
 * Checks how a base is mended at start-up, what a day is forecast to use up, and which zombies a
 * wave brings as the days go by.
 */
#include <gtest/gtest.h>

#include <map>

#include "online/home/cycle/Forecast.h"
#include "online/home/cycle/StartUpRules.h"
#include "online/home/cycle/WavePlan.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

TEST(StartUp, MendsWhatAnOutingLeftBehind) {
  Random random(1);
  KVMRJSON base = FirstRunBase();
  base.guns[0].hp = 0;
  // The unknown owner is cleared and the level is cut from 15 to 10, while the broken condition
  // stays.
  base.guns.push_back({GunType::AK47, "gone", kBrokenCondition, 15});
  base.bb = 40;
  base.bm = 3;
  base.ppl[0].btl = 1;
  base.trp = 130;
  base.cards = {};
  RepairBase(base, random);

  EXPECT_GE(base.guns[0].hp, 65);
  EXPECT_EQ(base.guns[0].own, base.ppl[0].id);
  EXPECT_EQ(base.guns[1], (OnlineGuns{GunType::AK47, "", kBrokenCondition, 10}));
  EXPECT_EQ(std::tuple(base.blts, base.meds, base.bb, base.bm, base.ppl[0].btl), std::tuple(240, 13, 0, 0, 0));
  EXPECT_EQ(std::tuple(base.trp, Count(base.rds), Count(base.cards.pack)), std::tuple(100, 3, kDeckSize));

  base.cards.free = {base.cards.pack[0]};
  base.cards.pack.clear();
  // A card in free shows that the empty pack has been dealt out, so it must not be refilled as the
  // missing deck was. Repairing a sound base changes nothing.
  const KVMRJSON sound = base;
  RepairBase(base, random);
  EXPECT_EQ(base, sound);
}

TEST(Forecast, WeighsTheGunsInHand) {
  GunsData guns = RealTables().gunsData;
  // One damage figure for all guns keeps the expected bullets from depending on the damage in the
  // game's tables.
  for (GunSpecs& gun : guns.gunspecs) gun.damage = 10;
  KVMRJSON base = FirstRunBase();
  base.blts = 15;
  base.food = 1;
  // It has no owner, so neither the gun nor its level 9 may count in the forecast.
  base.guns.push_back({GunType::AK47, "", 100, 9});
  EXPECT_EQ(ForecastDay(base, guns), (Forecast{-1, -1, 8}));  // 16.5 bullets round to 16.

  base.guns[0].lvl = 2;
  EXPECT_EQ(ForecastDay(base, guns).balanceBullets, 15 - 13);
  base.guns[0] = {GunType::Mossberg, base.ppl[0].id, 100, 0};
  EXPECT_EQ(ForecastDay(base, guns).balanceBullets, 15 - 66);
  base.guns.clear();
  EXPECT_EQ(ForecastDay(base, guns).balanceBullets, 15);
  base.ppl.clear();
  EXPECT_FALSE(ForecastDay(base, guns).IsShort());
}

TEST(WavePlan, BringsNewKindsWeekByWeek) {
  using enum ZombieType;
  using Healths = std::map<ZombieType, int>;
  // Normal has 50 health plus 5 a day, so day 20 gives 150. Toxic has twice that and Speedy 50
  // more. By day 300 Normal no longer comes.
  const std::pair<int, Healths> days[] = {
      {20, {{Normal, 150}}},
      {21, {{Normal, 155}, {Toxic, 310}}},
      {27, {{Normal, 185}, {Toxic, 370}}},
      {34, {{Normal, 220}, {Toxic, 440}, {Speedy, 270}}},
      {35, {{Normal, 225}, {Toxic, 450}, {Speedy, 275}, {Skeleton, 1100}}},
      {300, {{Toxic, 3100}, {Speedy, 1600}, {Skeleton, 6400}}},
  };
  Random random(1);
  for (const auto& [day, expected] : days) {
    Healths seen;
    for (int i = 0; i < 1000; ++i) {
      const WaveZombie zombie = WavePlan{day}.NextZombie(random);
      seen[zombie.ztype] = zombie.zhealth;
      EXPECT_EQ(zombie.damage.has_value(), zombie.ztype == Skeleton);
    }
    EXPECT_EQ(seen, expected) << day;
  }
}

}  // namespace
}  // namespace dunmere
