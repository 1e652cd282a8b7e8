/*
 * Checks how a gun's stats grow with its level, and that a melee weapon's reach does not.
 */
#include "online/items/GunText.h"

#include <gtest/gtest.h>

#include "data/tables/GunsData.h"

namespace dunmere {
namespace {

TEST(GunStatsTest, GrowWithTheLevelExceptAMeleeReach) {
  GunSpecs specs;
  specs.distance = 50;
  specs.firerate = 0.2f;
  specs.clipsize = 30;
  specs.damage = 10;
  const GunStats stats = GunStats::Of(specs, 1);
  EXPECT_FLOAT_EQ(stats.range, 5.75f);
  EXPECT_FLOAT_EQ(stats.rate, 22);
  // Level 1 adds 15 percent: 30 becomes 34.5 and rounds to 34, while 10 becomes 11.5 and rounds to
  // 12.
  EXPECT_EQ(stats.clip, 34) << "halves go to the even neighbour";
  EXPECT_EQ(stats.damage, 12);

  specs.type = GunType::Katana;
  EXPECT_FLOAT_EQ(GunStats::Of(specs, 5).range, 5);
}

}  // namespace
}  // namespace dunmere
