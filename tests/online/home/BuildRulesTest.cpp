/*
 * Builds and repairs on a base that starts rich in materials, so what a step cost or gave back is
 * read as the difference from kPlenty. Make runs a purchase through Build, which changes the base
 * as well as returning a quote; a test that needs a fresh start assigns RichBase again. Refusals
 * must leave the base as it was.
 */
#include "online/home/build/BuildRules.h"

#include <gtest/gtest.h>

#include <set>

#include "online/home/placement/RepairRules.h"

namespace dunmere {
namespace {

using Verdict = BuildQuote::Verdict;

constexpr int kPlenty = 1000;

KVMRJSON RichBase(int rooms = 1) {
  KVMRJSON base;
  base.blts = base.food = base.wood = base.stn = base.mtl = base.meds = base.dtl = kPlenty;
  base.rms = rooms;
  return base;
}

class BuildRulesTest : public testing::Test {
 protected:
  BuildQuote Make(Buildable what) { return Build(base, BuildCard::Of(what), random); }

  KVMRJSON base = RichBase();
  Random random{1};
};

TEST_F(BuildRulesTest, PricesRiseUpToTheLimit) {
  Make(Building::Room);
  EXPECT_EQ(std::pair(base.stn, base.mtl), std::pair(kPlenty - 48, kPlenty - 24));
  base = RichBase(7);
  Make(Building::Room);
  EXPECT_EQ(std::pair(base.stn, base.mtl), std::pair(kPlenty - 96, kPlenty - 48));
  // The room just built was the eighth, at twice the second one's price, and no ninth is allowed.
  EXPECT_EQ(Make(Building::Room).verdict, Verdict::AtLimit);

  base = RichBase(7);
  // The fourth attempt is refused and takes nothing: 12 dtl and 24 mtl are the price of three.
  for (int i = 0; i < 4; ++i) Make(Building::Antenna);
  EXPECT_EQ(std::tuple(base.ant, base.dtl, base.mtl), std::tuple(3, kPlenty - 12, kPlenty - 24));
}

TEST_F(BuildRulesTest, ARoomThatGrowsOverDefencesMovesThemOutInFront) {
  // Positions are kept as text with three decimals, so the expected values have to match to the
  // digit.
  const auto fence = [](FenceType type, std::string x) {
    return OnlineFences{.hp = "100.0", .dmg = "0.0", .type = type, .posx = std::move(x), .posy = "-4.300"};
  };
  const struct {
    const char* what;
    int rooms;
    std::vector<OnlineFences> before;
    // Listed in the order of fncs, which the move keeps. In the first case the wire at index 0
    // ends at -1.850, further out than the wood wall, which took the spot by the house at -0.950.
    std::vector<std::string> after;
  } cases[] = {
      {"the new left room covers a wall and a wire; the nearer goes by the wall, a stone wall further out stays",
       1,
       {fence(FenceType::Provoloka, "1.000"), fence(FenceType::WoodWall, "2.000"),
        fence(FenceType::StoneWall, "-3.000")},
       {"-1.850", "-0.950", "-3.000"}},
      {"one moved out makes way for one that stands by the wall already",
       1,
       {fence(FenceType::MetalWall, "-1.000"), fence(FenceType::WoodWall, "0.500")},
       {"-1.000", "-1.800"}},
      {"one inside the first room too, once the house begins further left",
       1,
       {fence(FenceType::Koster, "6.000")},
       {"-0.850"}},
      {"with no room left in the yard they stand at its end",
       1,
       {fence(FenceType::ZhbWall, "-5.700"), fence(FenceType::ZhbWall, "-4.900"), fence(FenceType::ZhbWall, "-4.100"),
        fence(FenceType::ZhbWall, "-3.300"), fence(FenceType::ZhbWall, "-2.500"), fence(FenceType::ZhbWall, "-1.700"),
        fence(FenceType::ZhbWall, "-0.900"), fence(FenceType::Mina, "1.000")},
       {"-5.700", "-4.900", "-4.100", "-3.300", "-2.500", "-1.700", "-0.900", "-5.722"}},
      {"a room upstairs moves nothing that stands before the house",
       2,
       {fence(FenceType::Turret, "-0.900"), fence(FenceType::Mina, "-3.000")},
       {"-0.900", "-3.000"}},
  };
  // In the crowded yard seven walls 0.8 apart fill -5.700 to -0.900. The mine finds no gap and is
  // put at -5.722, overlapping the outermost wall.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    base = RichBase(c.rooms);
    base.fncs = c.before;
    ASSERT_TRUE(Make(Building::Room).IsPossible());
    std::vector<std::string> after;
    for (const OnlineFences& moved : base.fncs) after.push_back(moved.posx);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(base.fncs.size(), c.before.size());
  }
}

TEST_F(BuildRulesTest, ARefusalSaysWhyAndChangesNothing) {
  const struct {
    Buildable what;
    // The one field that a case spoils on a rich base with five rooms, so the verdict can be
    // traced to it.
    int KVMRJSON::* field;
    int value;
    Verdict verdict;
    const char* warning;
  } cases[] = {
      {Building::Verstak, &KVMRJSON::rms, 1, Verdict::Unprepared, "otoolsroom"},
      {Building::Verstak2, &KVMRJSON::rms, 1, Verdict::Unprepared, "otoolsroom"},
      {Building::Stanok, &KVMRJSON::rms, 2, Verdict::Unprepared, "stanokerror"},
      {Building::Antenna, &KVMRJSON::ant, 1, Verdict::Unprepared, "rdoroom1"},
      {Supply::Bullets50, &KVMRJSON::tls, 0, Verdict::Unprepared, "toolsneed"},
      {FenceType::Turret, &KVMRJSON::gen, 0, Verdict::NoGenerator, ""},
      {FenceType::ElectroWall, &KVMRJSON::gen, 0, Verdict::NoGenerator, ""},
      {FenceType::WoodWall, &KVMRJSON::mtl, 3, Verdict::TooDear, ""},
      {Building::Generator, &KVMRJSON::gen, 2, Verdict::AtLimit, ""},
      {Supply::Trap, &KVMRJSON::trp, 100, Verdict::AtLimit, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(BuildCard::Of(each.what).key);
    base = RichBase(5);
    base.*each.field = each.value;
    const KVMRJSON before = base;
    const BuildQuote quote = Make(each.what);
    EXPECT_EQ(quote.verdict, each.verdict);
    EXPECT_EQ(quote.warningCode, each.warning);
    EXPECT_TRUE(base == before);
  }
}

TEST_F(BuildRulesTest, AnUpgradeNeedsNoFirstStage) {
  // With one room Verstak2 would be Unprepared.
  base.rms = 2;
  Make(Building::Generator2);
  Make(Building::Verstak2);
  // Both fields hold 2 although neither first stage was bought.
  EXPECT_EQ(std::pair(base.gen, base.tls), std::pair(2, 2));
}

TEST_F(BuildRulesTest, SpecialistsSaveMaterialAndAddBullets) {
  std::set<int> woodBack, metalBack, detailsBack, bullets;
  for (int i = 0; i < 300; ++i) {
    base = RichBase();
    base.tls = 1;
    base.ppl = {{.spec = PeopleSpec::Builder}, {.spec = PeopleSpec::Mechanic}};
    Make(FenceType::WoodWall);
    // The wall costs 36 wood, so adding 36 to the difference leaves what came back, 2 to 4.
    woodBack.insert(base.wood - kPlenty + 36);
    metalBack.insert(base.mtl - kPlenty + 4);
    Make(Building::Safe);
    detailsBack.insert(base.dtl - kPlenty + 36);
    Make(Supply::Bullets100);
    bullets.insert(base.blts - kPlenty);
  }
  EXPECT_EQ(woodBack, (std::set{2, 3, 4}));
  // Wood is the material saved here: the wall's 4 metal and the safe's 36 details are paid in
  // full.
  EXPECT_EQ(metalBack, std::set{0});
  EXPECT_EQ(detailsBack, std::set{0});
  // A batch of 100 bullets brings 6 to 17 more, and 300 rounds are enough to meet both ends.
  EXPECT_EQ(std::pair(*bullets.begin(), *bullets.rbegin()), std::pair(106, 117));
}

TEST(RepairRulesTest, ThePriceGrowsWithTheDamageAndIsPaidOnlyForDamage) {
  KVMRJSON base = RichBase();
  // At 810 of 900 a tenth of the health is missing, and a tenth of the wall's 36 wood is 3.6,
  // rounded up to 4.
  EXPECT_EQ(QuoteRepair(base, FenceType::WoodWall, 810).cost, 4);
  EXPECT_EQ(QuoteRepair(base, FenceType::WoodWall, 899.9f).cost, 1);
  EXPECT_GT(QuoteRepair(base, FenceType::Turret, -20).cost, 30);

  // At full health there is nothing to mend, which is reported as false.
  EXPECT_FALSE(PayRepair(base, FenceType::WoodWall, 900));
  EXPECT_TRUE(PayRepair(base, FenceType::ZhbWall, 0));
  // Mending a ZhbWall from 0 takes 36 mtl and leaves wood and stn alone.
  EXPECT_EQ(std::tuple(base.wood, base.stn, base.mtl), std::tuple(kPlenty, kPlenty, kPlenty - 36));
  base.wood = 3;
  EXPECT_FALSE(PayRepair(base, FenceType::WoodWall, 810));
  EXPECT_EQ(base.wood, 3);
}

}  // namespace
}  // namespace dunmere
