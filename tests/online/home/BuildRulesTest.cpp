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
  EXPECT_EQ(Make(Building::Room).verdict, Verdict::AtLimit);

  base = RichBase(7);
  for (int i = 0; i < 4; ++i) Make(Building::Antenna);
  EXPECT_EQ(std::tuple(base.ant, base.dtl, base.mtl), std::tuple(3, kPlenty - 12, kPlenty - 24));
}

TEST_F(BuildRulesTest, ARefusalSaysWhyAndChangesNothing) {
  const struct {
    Buildable what;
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
  base.rms = 2;
  Make(Building::Generator2);
  Make(Building::Verstak2);
  EXPECT_EQ(std::pair(base.gen, base.tls), std::pair(2, 2));
}

TEST_F(BuildRulesTest, SpecialistsSaveMaterialAndAddBullets) {
  std::set<int> woodBack, metalBack, detailsBack, bullets;
  for (int i = 0; i < 300; ++i) {
    base = RichBase();
    base.tls = 1;
    base.ppl = {{.spec = PeopleSpec::Builder}, {.spec = PeopleSpec::Mechanic}};
    Make(FenceType::WoodWall);
    woodBack.insert(base.wood - kPlenty + 36);
    metalBack.insert(base.mtl - kPlenty + 4);
    Make(Building::Safe);
    detailsBack.insert(base.dtl - kPlenty + 36);
    Make(Supply::Bullets100);
    bullets.insert(base.blts - kPlenty);
  }
  EXPECT_EQ(woodBack, (std::set{2, 3, 4}));
  EXPECT_EQ(metalBack, std::set{0});
  EXPECT_EQ(detailsBack, std::set{0});
  EXPECT_EQ(std::pair(*bullets.begin(), *bullets.rbegin()), std::pair(106, 117));
}

TEST(RepairRulesTest, ThePriceGrowsWithTheDamageAndIsPaidOnlyForDamage) {
  KVMRJSON base = RichBase();
  EXPECT_EQ(QuoteRepair(base, FenceType::WoodWall, 810).cost, 4);
  EXPECT_EQ(QuoteRepair(base, FenceType::WoodWall, 899.9f).cost, 1);
  EXPECT_GT(QuoteRepair(base, FenceType::Turret, -20).cost, 30);

  EXPECT_FALSE(PayRepair(base, FenceType::WoodWall, 900));
  EXPECT_TRUE(PayRepair(base, FenceType::ZhbWall, 0));
  EXPECT_EQ(std::tuple(base.wood, base.stn, base.mtl), std::tuple(kPlenty, kPlenty, kPlenty - 36));
  base.wood = 3;
  EXPECT_FALSE(PayRepair(base, FenceType::WoodWall, 810));
  EXPECT_EQ(base.wood, 3);
}

}  // namespace
}  // namespace dunmere
