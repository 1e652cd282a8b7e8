/*
 * Checks the menu's rules as plain functions on a record, without an engine or a canvas. Expected
 * values follow from small sums of lifetime and running totals, and the random part uses a fixed
 * seed, so that each run repeats.
 */
#include "shell/menu/MenuRules.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"

namespace dunmere {
namespace {

TEST(MenuRules, LevelBadgeFillsBetweenDoublings) {
  const struct {
    int kills;
    int level;
    float progress;
  } cases[] = {{0, 1, 0}, {-5, 1, 0}, {128, 1, 1}, {129, 2, 0.011f}, {256, 3, 0}, {384, 3, 0.585f}};
  for (const auto& [kills, level, progress] : cases) {
    const LevelBadge badge = ClassicLevelBadge(kills);
    EXPECT_EQ(badge.gamelvl, level) << kills;
    EXPECT_NEAR(badge.progress, progress, 0.001f) << kills;
  }
}

TEST(MenuRules, AchievementsCountTheRunningGameAndAreNeverTakenBack) {
  KVMRXML record{.totalkilled = 60, .totaldead = 48, .killed = 40, .dead = 1};
  CompleteAchievements(record);
  EXPECT_TRUE(record.ach1complete);
  EXPECT_FALSE(record.ach2complete || record.ach5complete);

  // Now 60 + 940 makes 1000 kills and 48 + 2 makes 50 deaths; before, the sums were 100 and 49.
  record.killed = 940;
  record.dead = 2;
  CompleteAchievements(record);
  record.killed = record.dead = 0;
  CompleteAchievements(record);
  EXPECT_TRUE(record.ach1complete && record.ach2complete && record.ach5complete);
}

TEST(MenuRules, NewPlayerOwnsARifleOfTheGamesLevel) {
  Random random(1);
  std::set<GunType> drawn;
  for (int i = 0; i < 60; ++i) {
    KVMRXML record{.totalkilled = 300, .guns = {{.Gun = GunType::Colt}}};
    CreatePlayer(record, {" ", 1, 2, 3}, random);
    // The ID is drawn at random, so the expected value borrows it from the record.
    EXPECT_EQ(record.player, (People{" ", 1, 2, 3, 100, record.player.ID, true, false}));
    ASSERT_EQ(record.guns.size(), 2u);
    EXPECT_EQ(record.guns[1].Owner, record.player.ID);
    EXPECT_EQ(record.guns[1].Lvl, 3);
    drawn.insert(record.guns[1].Gun);
  }
  EXPECT_EQ(drawn, (std::set{GunType::Dragunov, GunType::M21, GunType::Remington, GunType::Mosin, GunType::Tokarev}));
}

}  // namespace
}  // namespace dunmere
