/*
 * Checks the arithmetic of the classic guns: stats by level, the numbers on the panel, the price
 * of an upgrade and the return of a trade. Results are rounded half to even, so many rows sit on
 * or near a half, where another rounding would give a different number. The later tests change a
 * home's record through UpgradeGun and MakeTrade, each of which needs the goods and an action and
 * takes both.
 */
#include <gtest/gtest.h>

#include "classic/ClassicHome.h"
#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/TradeRules.h"
#include "support/GameData.h"

namespace dunmere::classic {
namespace {

TEST(ClassicGunRules, StatsGrowFivePercentALevelAndRoundHalfToEven) {
  // Distance, damage and clip grow by 5% of the row's value a level and the interval shrinks by as
  // much. Level 19 scales by 1.9: 125 * 1.9 / 50 = 4.75 rounds to 5, and the interval of 1 - 0.9
  // just meets the floor of 0.1.
  const struct {
    GunType type;
    int lvl;
    Shooter shooter;
    ClassicGunStats expected;
  } cases[] = {
      // At level 1 the row itself: 125 / 50 = 2.5 rounds to 2.
      {GunType::Makarov, 1, Shooter::Survivor, {2, 1, 20, 10}},
      // Level 11 scales by 1.5: 3.75 rounds to 4, 30 damage, 15 shells; the interval halves to 0.5.
      {GunType::Makarov, 11, Shooter::Survivor, {4, 0.5f, 30, 15}},
      // Past the floor: a pistol stops at 0.5 in anyone's hands, an automatic at 0.1 in a survivor's only.
      {GunType::Makarov, 21, Shooter::Survivor, {5, 0.5f, 40, 20}},
      {GunType::AK47, 21, Shooter::Survivor, {5, 0.1f, 40, 20}},
      {GunType::AK47, 21, Shooter::Player, {5, 0.5f, 40, 20}},
      {GunType::MP5, 19, Shooter::Survivor, {5, 0.1f, 38, 19}},
  };
  for (const auto& [type, lvl, shooter, expected] : cases) {
    // A made-up row with round numbers, so the expected values do not move when the shipped table
    // is tuned.
    const GunSpecs row{.type = type, .firerate = 1, .distance = 125, .damage = 20, .clipsize = 10};
    SCOPED_TRACE(testing::Message() << NameOf(type) << " level " << lvl);
    const ClassicGunStats stats = ClassicGunStats::Of(row, lvl, shooter);
    EXPECT_EQ(stats.distance, expected.distance);
    // The interval is a fraction and takes a tolerance; the other three are whole after rounding
    // and must match exactly.
    EXPECT_NEAR(stats.fireRate, expected.fireRate, 1e-5);
    EXPECT_EQ(stats.damage, expected.damage);
    EXPECT_EQ(stats.clipsize, expected.clipsize);
  }
}

TEST(ClassicGunRules, ThePanelShowsRangeInTenthsAndShotsPerFourSeconds) {
  // The panel divides the distance by 10, so 340 shows as 34, while the stats used in a fight
  // divide it by 50. An interval of 0.5 seconds makes 8 shots in four seconds.
  const GunSpecs row{.type = GunType::AK47, .firerate = 0.5f, .distance = 340, .damage = 45, .clipsize = 30};
  const ShownGunStats first = ShownGunStats::Of(row, 1);
  EXPECT_EQ(first.range, 34);
  EXPECT_EQ(first.rate, 8);
  EXPECT_EQ(first.clip, 30);
  EXPECT_EQ(first.damage, 45);
  const ShownGunStats second = ShownGunStats::Of(row, 2);
  EXPECT_EQ(second.range, 36);   // 35.7
  EXPECT_EQ(second.rate, 8);     // 8.4
  EXPECT_EQ(second.clip, 32);    // 31.5, to even
  EXPECT_EQ(second.damage, 47);  // 47.25
}

TEST(ClassicGunRules, OneRowForEachClassicGun) {
  // The last two rows are not classic guns. They still get an entry, with full scale, no trade
  // value and no pose, so a lookup works for them too.
  const struct {
    GunType type;
    float scale;
    float worth;
    Pose pose;
  } cases[] = {
      {GunType::Makarov, 0.5f, 1, Pose::Pistol},     {GunType::Glock, 0.5f, 1.1f, Pose::Pistol},
      {GunType::Colt, 0.5f, 1.1f, Pose::Pistol},     {GunType::SigSauer, 0.5f, 1.1f, Pose::Pistol},
      {GunType::DE, 0.5f, 1.2f, Pose::Pistol},       {GunType::Ingram, 0.7f, 1.5f, Pose::Ingram},
      {GunType::MP5, 0.8f, 1.9f, Pose::Carbine},     {GunType::AKS74, 0.8f, 1.9f, Pose::Carbine},
      {GunType::Zastava, 0.8f, 1.9f, Pose::Carbine}, {GunType::AK47, 1, 2, Pose::Kalashnikov},
      {GunType::M16, 1, 2, Pose::Carbine},           {GunType::Dragunov, 1, 2.2f, Pose::Rifle},
      {GunType::M21, 1, 2.2f, Pose::Rifle},          {GunType::Remington, 1, 2.2f, Pose::Rifle},
      {GunType::Mosin, 1, 2.2f, Pose::Rifle},        {GunType::Tokarev, 1, 2.2f, Pose::Rifle},
      {GunType::Ithaca, 1, 2.5f, Pose::Shotgun},     {GunType::Mossberg, 1, 2.5f, Pose::Shotgun},
      {GunType::Winchester, 1, 2.5f, Pose::Shotgun}, {GunType::Bat, 1, 0, Pose::None},
      {GunType::AN94Abakan, 1, 0, Pose::None},
  };
  for (const auto& [type, scale, worth, pose] : cases) {
    SCOPED_TRACE(NameOf(type));
    const ClassicGun& gun = ClassicGunOf(type);
    EXPECT_EQ(gun.pictureScale, scale);
    EXPECT_EQ(gun.tradeValue, worth);
    EXPECT_EQ(gun.pose, pose);
    // The pose and the two class checks must agree, so a gun moved to another class has to change
    // in both places.
    EXPECT_EQ(IsShotgun(type), pose == Pose::Shotgun);
    EXPECT_EQ(IsSniperRifle(type), pose == Pose::Rifle);
  }
}

TEST(ClassicGunRules, TheShippedTableNamesEveryClassicGunAsTheGameDoes) {
  // In the order of the GunType values, since the loop casts its index to the enum. Reordering the
  // enum breaks this test.
  const char* names[] = {"AK-47",   "Desert Eagle", "Dragunov",  "Glock", "Ingram",    "Ithaca",     "M16",
                         "M21",     "Makarov",      "Mossberg",  "MP5",   "Remington", "Winchester", "AKS-74",
                         "Zastava", "Colt",         "Sig Sauer", "Mosin", "Tokarev"};
  for (int i = 0; i < kClassicGunCount; ++i)
    EXPECT_EQ(RealTables().gunsData[static_cast<GunType>(i)].gunName, names[i]);
}

TEST(ClassicGunRules, UpgradePricesByClassAndLevel) {
  // The prices, wood first and then metal, are a rate for the class times the level plus two.
  // Pistols pay 1.5 and 2, so level 3 costs 7.5 and 10; the Mossberg pays 4 and 5, so level 40
  // costs 42 times as much, 168 and 210.
  const struct {
    GunType type;
    int lvl;
    UpgradePrice price;
  } cases[] = {
      {GunType::Makarov, 1, {4, 6}},    // 4.5 rounds to 4
      {GunType::Colt, 3, {8, 10}},      // 7.5 rounds to 8
      {GunType::DE, 2, {6, 8}},         //
      {GunType::Ingram, 2, {8, 12}},    //
      {GunType::Zastava, 1, {12, 15}},  //
      {GunType::AK47, 2, {16, 20}},     //
      {GunType::Mossberg, 40, {168, 210}},
  };
  for (const auto& [type, lvl, price] : cases) {
    SCOPED_TRACE(testing::Message() << NameOf(type) << " level " << lvl);
    EXPECT_EQ(UpgradePriceOf(type, lvl), price);
  }
}

TEST(ClassicGunRules, AnUpgradeCostsAnActionAndTheTenthLevelEarnsTheAchievement) {
  KVMRXML record = TestHome(1);
  // Index 1 is the survivor's gun, as the player's comes first. Level 9 is one short of the
  // achievement.
  record.guns[1] = {GunType::Makarov, 9, record.guns[1].Owner};
  record.wood = 16;  // 16.5 rounds to 16
  record.metal = 22;
  // Exactly enough of everything, so all three must end at 0.
  record.actions = 1;
  ASSERT_TRUE(CanUpgradeGun(record, 1));
  ASSERT_TRUE(UpgradeGun(record, 1));
  EXPECT_EQ(record.guns[1].Lvl, 10);
  EXPECT_EQ(record.wood, 0);
  EXPECT_EQ(record.metal, 0);
  EXPECT_EQ(record.actions, 0);
  EXPECT_TRUE(record.ach4complete);

  // Plenty of material, so the refusal can come just from the missing action.
  record.wood = record.metal = 1000;
  EXPECT_FALSE(CanUpgradeGun(record, 1));  // no action left
  EXPECT_FALSE(UpgradeGun(record, 1));
  record.actions = 1;
  // Now there is an action but one metal too little, and the gun must keep its level.
  record.metal = 23;
  EXPECT_FALSE(UpgradeGun(record, 1));  // 24 metal at level 10
  EXPECT_EQ(record.guns[1].Lvl, 10);
}

TEST(ClassicGunRules, AStaleSelectionFallsOnTheLastGun) {
  const KVMRXML record = TestHome(2);
  // Three guns have the indexes 0 to 2, so 7 falls back to 2. A home without guns gives -1, which
  // callers have to expect.
  EXPECT_EQ(ClampGunIndex(record, 7), 2);
  EXPECT_EQ(ClampGunIndex(record, 1), 1);
  EXPECT_EQ(ClampGunIndex(KVMRXML{}, 0), -1);
  // CanUpgradeGun refuses an index past the end and does not clamp it to the last gun.
  EXPECT_FALSE(CanUpgradeGun(record, 3));
}

TEST(TradeRules, SinglePrecisionRoundedHalfToEven) {
  KVMRXML record = TestHome(0);
  // For a gun offer, the middle number is an index into this list. The Bat's level of 9 does not
  // help, because its trade value is 0.
  record.guns = {{GunType::Makarov, 1, ""}, {GunType::AK47, 1, ""}, {GunType::Dragunov, 1, ""}, {GunType::Bat, 9, ""}};
  // The numbers by which an offer names a stock, both as given and as wanted. A gun is offered
  // through kGiveGun instead.
  constexpr int food = 0, water = 1, wood = 2, metal = 4, bullets = 6;
  const struct {
    TradeOffer offer;
    int brings;
  } cases[] = {
      {{food, 0, water}, 2},      // 2.5
      {{food, 0, wood}, 4},       // 3.5 in single precision, which doubles would make 3
      {{wood, 1, food}, 3},       //
      {{metal, 5, bullets}, 30},  //
      {{kGiveGun, 0, food}, 15},  //
      {{kGiveGun, 1, food}, 30},  //
      {{kGiveGun, 2, wood}, 39},  //
      {{kGiveGun, 3, food}, 0},   // not a classic gun: worth nothing
  };
  for (const auto& [offer, brings] : cases) {
    SCOPED_TRACE(testing::Message() << offer.give << " #" << offer.which << " for " << offer.want);
    EXPECT_EQ(TradeReturn(record, offer), brings);
  }
}

TEST(TradeRules, ATradeTakesTheOfferAndAnAction) {
  KVMRXML record = TestHome(1);
  record.actions = 2;
  const TradeOffer food{0, 1, 2};  // 10 food for wood
  ASSERT_TRUE(MakeTrade(record, food));
  EXPECT_EQ(record.food, 0);
  // Ten food bring 7 wood on top of the 10 in the home.
  EXPECT_EQ(record.wood, 17);
  // One action is still left, so it is the empty food stock that forbids a second trade.
  EXPECT_FALSE(CanTrade(record, food));  // no food left

  record.guns.push_back({GunType::Ingram, 2, ""});
  // The player's and the survivor's guns have owners, so the new one at index 2 is the only gun
  // that may be traded.
  EXPECT_EQ(TradableGuns(record), std::vector<int>{2});
  EXPECT_FALSE(CanTrade(record, {kGiveGun, 1, 0}));  // held by a survivor
  ASSERT_TRUE(MakeTrade(record, {kGiveGun, 2, 0}));
  // Food was at 0, so the gun brought 45. That fits the Makarov's 15 at level 1, times the
  // Ingram's worth of 1.5, times its level 2.
  EXPECT_EQ(record.food, 45);
  // The traded gun has left the list, so the indexes of guns after it would move down.
  EXPECT_EQ(record.guns.size(), 2u);
  EXPECT_EQ(record.actions, 0);

  // Plenty of food, so that the refusal rests on the spent action. A refused trade must not take
  // the offer.
  record.food = 500;
  EXPECT_FALSE(MakeTrade(record, food));  // the last action is spent
  EXPECT_EQ(record.food, 500);
  EXPECT_FALSE(CanTrade(record, {kGiveGun, 5, 0}));
}

}  // namespace
}  // namespace dunmere::classic
