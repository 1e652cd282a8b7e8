#include <gtest/gtest.h>

#include <map>

#include "core/Random.h"
#include "online/city/CityLootRules.h"

namespace dunmere {
namespace {

TEST(CityLoot, EachKindComesAsOftenAsItsBandAndInItsAmounts) {
  constexpr int kDraws = 40000;
  constexpr int kDay = 10;
  std::map<Item, int> seen;
  Random random(3);
  for (int i = 0; i < kDraws; ++i) {
    const CityLoot loot = DrawCityLoot(random, kDay);
    ++seen[loot.type];
    switch (loot.type) {
      case Item::Cards:
      case Item::Scheme: EXPECT_EQ(loot.count, 1); break;
      case Item::Details:
      case Item::Rprkits:
      case Item::Tickets: EXPECT_TRUE(loot.count >= 1 && loot.count <= 3) << loot.count; break;
      case Item::Gun:
        EXPECT_EQ(loot.count, 0);
        EXPECT_TRUE(loot.gunhp >= 0 && loot.gunhp <= 100);
        EXPECT_TRUE(loot.gunlvl >= 0 && loot.gunlvl <= 3);
        break;
      default:
        EXPECT_LE(static_cast<int>(loot.type), static_cast<int>(Item::Fuel));
        EXPECT_TRUE(loot.count >= kDay / 2 + 1 && loot.count < 2 * kDay + 5) << loot.count;
        break;
    }
  }
  const std::map<Item, double> bands = {
      {Item::Cards, 0.02},   {Item::Scheme, 0.02}, {Item::Details, 0.01},     {Item::Rprkits, 0.02},
      {Item::Tickets, 0.03}, {Item::Gun, 0.05},    {Item::Bullets, 0.85 / 8}, {Item::Fuel, 0.85 / 8},
  };
  for (const auto& [item, share] : bands) {
    EXPECT_NEAR(seen[item] / static_cast<double>(kDraws), share, share * 0.2) << NameOf(item);
  }
}

TEST(CityLoot, OnlyBulletsMedkitsAndFuelCountAtPickUp) {
  struct Case {
    Item type;
    int KVMRJSON::* field;
  };
  const Case cases[] = {
      {Item::Bullets, &KVMRJSON::blts},
      {Item::Medkits, &KVMRJSON::meds},
      {Item::Fuel, &KVMRJSON::fuel},
      {Item::Food, nullptr},
      {Item::Metal, nullptr},
      {Item::Tickets, nullptr},
      {Item::Gun, nullptr},
      {Item::Cards, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(NameOf(test.type));
    KVMRJSON base{.blts = 10, .food = 3, .mtl = 4, .meds = 2, .fuel = 7, .tic = 1};
    const KVMRJSON before = base;
    EXPECT_EQ(CreditAtPickUp(base, {.type = test.type, .count = 5}), test.field != nullptr);
    if (test.field) {
      EXPECT_EQ(base.*test.field, before.*test.field + 5);
      base.*test.field = before.*test.field;
    }
    EXPECT_EQ(base.food, before.food);
    EXPECT_EQ(base.mtl, before.mtl);
    EXPECT_EQ(base.blts, before.blts);
    EXPECT_EQ(base.meds, before.meds);
    EXPECT_EQ(base.fuel, before.fuel);
    EXPECT_EQ(base.tic, before.tic);
  }
}

}  // namespace
}  // namespace dunmere
