/*
 * Follows what the squad finds through its three stages: drawing it, picking it up and settling it
 * once the trip is won. The draw is checked by statistics over many finds, the other two by
 * comparing the counters of a player's record before and after. The two crediting stages depend on
 * each other: what is added to the record at pick-up must not be added again at the settlement,
 * though it is still told there.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Random.h"
#include "online/city/CityLootRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

// On day 10 a plain stock such as food comes in amounts from 6 to 24: 10 / 2 + 1 at the least, and
// below 2 * 10 + 5. The special finds keep small amounts that do not depend on the day, and a gun
// has a count of 0, with its health and level in fields of their own.
TEST(CityLoot, EachKindComesAsOftenAsItsBandAndInItsAmounts) {
  constexpr int kDraws = 40000;
  constexpr int kDay = 10;
  std::map<Item, int> seen;
  Random random(3);
  for (int i = 0; i < kDraws; ++i) {
    const CityLoot loot = GenerateLoot(random, kDay);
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
        // Compares places in the enum, so the plain stocks must stay at or before Fuel in the
        // order of Item.
        EXPECT_LE(static_cast<int>(loot.type), static_cast<int>(Item::Fuel));
        EXPECT_TRUE(loot.count >= kDay / 2 + 1 && loot.count < 2 * kDay + 5) << loot.count;
        break;
    }
  }
  // The six special bands add up to 0.15. The remaining 0.85 is shared evenly by eight plain
  // stocks, of which bullets and fuel stand for the rest here.
  const std::map<Item, double> bands = {
      {Item::Cards, 0.02},   {Item::Scheme, 0.02}, {Item::Details, 0.01},     {Item::Rprkits, 0.02},
      {Item::Tickets, 0.03}, {Item::Gun, 0.05},    {Item::Bullets, 0.85 / 8}, {Item::Fuel, 0.85 / 8},
  };
  for (const auto& [item, share] : bands) {
    // The margin is a fifth of the band itself, so rare finds are held as strictly in proportion
    // as common ones. Details should come 400 times in 40000 draws and may come 320 to 480 times.
    EXPECT_NEAR(seen[item] / static_cast<double>(kDraws), share, share * 0.2) << NameOf(item);
  }
}

TEST(CityLoot, OnlyBulletsMedkitsAndFuelCountAtPickUp) {
  struct Case {
    Item type;
    // The counter that must grow at pick-up, or null for a find that waits for the settlement. It
    // also gives the answer expected from CreditAtPickUp.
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
      // Puts the raised counter back, so the comparisons below can serve all cases alike. Bullets
      // go from 10 to 15 and back to 10, and a change to one of the other counters would still
      // show.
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

namespace dunmere {
namespace {

using Kind = SettlementLine::Kind;

// Every kind of find reaches the record once the trip is won, each told once; two schemes are drawn before either
// raises its slot, so both may raise the same one, and what was counted at pick-up is told but not counted again.
TEST(CityLoot, AWonTripCreditsEachFindOnce) {
  KVMRJSON base{.blts = 100, .food = 1, .wtr = 2, .wood = 3, .stn = 4, .mtl = 5, .meds = 6, .fuel = 7, .dtl = 1};
  // One slot left below the top, at "9": both finds draw it; it reaches the top and stays there.
  base.schm = std::string(kEnumCount<GunType>, 'X');
  base.schm[5] = '9';
  // Food comes twice and apart, to show that its finds are added together, while the two schemes
  // and two cards must each keep a line of their own.
  const std::vector<CityLoot> finds = {
      {.type = Item::Scheme, .count = 1},   {.type = Item::Food, .count = 10},
      {.type = Item::Cards, .count = 1},    {.type = Item::Scheme, .count = 1},
      {.type = Item::Water, .count = 4},    {.type = Item::Wood, .count = 5},
      {.type = Item::Stone, .count = 6},    {.type = Item::Metal, .count = 7},
      {.type = Item::Tickets, .count = 2},  {.type = Item::Details, .count = 3},
      {.type = Item::Rprkits, .count = 1},  {.type = Item::Food, .count = 5},
      {.type = Item::Bullets, .count = 20}, {.type = Item::Medkits, .count = 2},
      {.type = Item::Fuel, .count = 9},     {.type = Item::Gun, .guntype = GunType::Katana, .gunhp = 40, .gunlvl = 2},
      {.type = Item::Cards, .count = 1},
  };
  Random random(11);
  const Settlement lines = SettleCityFinds(base, finds, RealTables().cardData, random);

  EXPECT_EQ(base.schm[5], 'X');
  EXPECT_EQ(base.cards.free.size(), 2u);
  ASSERT_EQ(base.guns.size(), 1u);
  EXPECT_EQ(base.guns[0], (OnlineGuns{.gun = GunType::Katana, .own = "", .hp = 40, .lvl = 2}));
  // Food ends at 1 + 10 + 5 = 16 and details at 1 + 3 = 4. Bullets, medkits and fuel keep their
  // starting values, because their finds were already credited at pick-up.
  const struct {
    int KVMRJSON::* counter;
    int expected;
  } counters[] = {{&KVMRJSON::food, 16},  {&KVMRJSON::wtr, 6},  {&KVMRJSON::wood, 8}, {&KVMRJSON::stn, 10},
                  {&KVMRJSON::mtl, 12},   {&KVMRJSON::tic, 2},  {&KVMRJSON::dtl, 4},  {&KVMRJSON::rpr, 1},
                  {&KVMRJSON::blts, 100}, {&KVMRJSON::meds, 6}, {&KVMRJSON::fuel, 7}};
  for (const auto& [counter, expected] : counters) EXPECT_EQ(base.*counter, expected);

  std::vector<Kind> kinds;
  std::map<Item, int> told;
  for (const SettlementLine& line : lines) {
    kinds.push_back(line.kind);
    if (line.kind == Kind::Found) told[line.item] += line.count;
  }
  // The order is part of the result: schemes, cards and the gun come before the counted finds.
  // Seventeen finds give sixteen lines, since both finds of food share one.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Scheme, Kind::Scheme, Kind::Card, Kind::Card, Kind::GunFound, Kind::Found,
                                      Kind::Found, Kind::Found, Kind::Found, Kind::Found, Kind::Found, Kind::Found,
                                      Kind::Found, Kind::Found, Kind::Found, Kind::Found}));
  // The second scheme is told for slot 5 as well, although the first has already brought that slot
  // to the top.
  EXPECT_EQ(lines[0].slot, 5);
  EXPECT_EQ(lines[1].slot, 5);
  EXPECT_EQ(told, (std::map<Item, int>{{Item::Tickets, 2},
                                       {Item::Details, 3},
                                       {Item::Rprkits, 1},
                                       {Item::Bullets, 20},
                                       {Item::Food, 15},
                                       {Item::Water, 4},
                                       {Item::Wood, 5},
                                       {Item::Stone, 6},
                                       {Item::Metal, 7},
                                       {Item::Medkits, 2},
                                       {Item::Fuel, 9}}));
}

}  // namespace
}  // namespace dunmere
