/*
 * Tests three ways to work on guns: repair from a donor, the gunsmith's repair for food, and the
 * machine tool that turns three guns into one. They address guns by their index in base.guns, and
 * donors are erased from it, so the expected lists also fix the order of what remains.
 */
#include <gtest/gtest.h>

#include "core/Locale.h"
#include "online/economy/workshop/WorkshopRules.h"

namespace dunmere {
namespace {

using enum GunType;

TEST(GunRepairTest, CarriesOverAShareOfTheDonorOrMergesAFlawlessPair) {
  const struct {
    OnlineGuns gun, donor;
    // A Colt at 100 adds 40, so -1 becomes 39; an Ithaca at 10 adds 2, so 10 becomes 12. A merge
    // needs equal levels and 100 on both sides. At level 10 the level stays, yet the upgrade is
    // counted.
    int hp, lvl, upgrades;
  } cases[] = {
      {{Glock, "ada", 100, 2}, {Glock, "", 100, 2}, 100, 3, 1},
      {{Glock, "", 100, 10}, {Glock, "", 100, 10}, 100, 10, 1},
      {{Glock, "", 99, 2}, {Glock, "", 100, 2}, 100, 2, 0},
      {{Glock, "", 100, 1}, {Glock, "", 100, 2}, 100, 1, 0},
      {{Glock, "", 50, 0}, {Glock, "", -1, 0}, 49, 0, 0},
      {{Glock, "", -1, 0}, {Colt, "", 100, 0}, 39, 0, 0},
      {{Glock, "", 10, 0}, {Ithaca, "", 10, 0}, 12, 0, 0},
      {{Glock, "", -1, 0}, {Machete, "", -1, 0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    KVMRJSON base;
    // The donor stands first, so erasing it moves the repaired gun from index 1 to index 0.
    base.guns = {c.donor, c.gun};
    RepairGun(base, 1, 0);
    EXPECT_EQ(base.guns, (std::vector<OnlineGuns>{{Glock, c.gun.own, c.hp, c.lvl}})) << "case " << &c - cases;
    EXPECT_EQ(base.t6p, c.upgrades) << "case " << &c - cases;
  }
}

TEST(GunsmithTest, ChargesTheShareOfAFullRepairRoundedToEven) {
  const struct {
    GunType gun;
    int hp;
    float target;
    // A full Makarov repair costs 30. From 85 the share is 4.5, paid as 4; from 95 it is 1.5, paid
    // as 2. A condition of -1 is priced like 0, and a flawless gun still costs 1.
    int price;
  } cases[] = {
      {AK47, 40, 100, 36},         {AK47, 40, 70, 18},    {Makarov, -1, 100, 30}, {Makarov, 0, 100, 30},
      {Makarov, 85, 100, 4},       {Makarov, 95, 100, 2}, {Glock, 99, 100, 1},    {Glock, 100, 100, 1},
      {Flamethrower, 0, 100, 120}, {Ithaca, -1, 100, 77}, {Bat, 50, 100, 10},     {Katana, 30, 100, 35},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GunnerRepairCost({c.gun, "", c.hp, 0}, c.target), c.price) << "case " << &c - cases;
  }
}

TEST(GunsmithTest, RepairsInPlaceForFoodAndOneRaidAction) {
  const struct {
    int food, rdtm;
    float target;
    GunnerAnswer answer;
    int hp, foodLeft, rdtmLeft;
  } cases[] = {
      {36, 3, 100, GunnerAnswer::Repaired, 100, 0, 2},   {50, 1, 40, GunnerAnswer::Repaired, 40, 49, 0},
      {35, 3, 100, GunnerAnswer::NoFood, 40, 35, 3},     {500, 0, 100, GunnerAnswer::NoTime, 40, 500, 0},
      {500, -2, 100, GunnerAnswer::NoTime, 40, 500, -2},
  };
  for (const auto& c : cases) {
    KVMRJSON base;
    base.food = c.food;
    base.rdtm = c.rdtm;
    base.guns = {{Glock, "", 90, 0}, {AK47, "ada", 40, 3}};
    // The panel's button asks the same question that the repair does.
    EXPECT_EQ(CanPayGunner(base, 1, c.target), c.answer != GunnerAnswer::NoFood) << "case " << &c - cases;
    EXPECT_EQ(GunnerRepair(base, 1, c.target), c.answer) << "case " << &c - cases;
    EXPECT_EQ(base.guns, (std::vector<OnlineGuns>{{Glock, "", 90, 0}, {AK47, "ada", c.hp, 3}}))
        << "case " << &c - cases;
    EXPECT_EQ(base.food, c.foodLeft) << "case " << &c - cases;
    EXPECT_EQ(base.rdtm, c.rdtmLeft) << "case " << &c - cases;
  }
}

TEST(MachineToolTest, UsesUpItsDonorsAndAveragesTheirCondition) {
  const OnlineGuns held{Colt, "ada", 70, 0}, spare{Bat, "", 5, 0};
  // The mean is cut toward zero: 231 / 3 is 77, and -2 / 3 gives 0.
  for (const auto [a, b, c, mean] : {std::array{100, 80, 51, 77}, {-1, -1, -1, -1}, {-1, -1, 0, 0}}) {
    KVMRJSON base;
    base.dtl = 5;
    base.guns = {{MP5, "", a, 4}, held, {M21, "", b, 0}, spare, {DE, "", c, 0}};
    // The donors are out of order on purpose of the check: erasing one shifts the indices behind
    // it. Gun 1 has an owner, which leaves 3 as the candidate.
    const StanokOrder order{{2, 0, 4}, M16, 3};
    EXPECT_EQ(order.Candidates(base), std::vector{3});
    order.CreateGun(base);
    EXPECT_EQ(base.guns, (std::vector<OnlineGuns>{held, spare, {M16, "", mean, 3}}));
    EXPECT_EQ(base.dtl, 2);
  }
}

TEST(MachineToolTest, RefusesWithTheFirstThingThatIsWrong) {
  KVMRJSON base;
  base.dtl = 2;
  // The slot keeps its highest level as a digit, so '3' refuses level 4 but lets level 3 through
  // to the check of details.
  base.schm[ToIndex(M16)] = '3';
  const std::pair<StanokOrder, std::string> cases[] = {{{{0, -1, 2}, {}, 0}, Tr("stnkerrguns")},
                                                       {{{0, 1, 2}, {}, 0}, Tr("stnkerrschm")},
                                                       {{{0, 1, 2}, M16, 4}, "CHEATER DETECTED!"},
                                                       {{{0, 1, 2}, M16, 3}, Tr("stnkerrdtl")},
                                                       {{{0, 1, 2}, M16, 2}, ""}};
  for (const auto& [order, refusal] : cases) EXPECT_EQ(order.Refusal(base), refusal);
}

}  // namespace
}  // namespace dunmere
