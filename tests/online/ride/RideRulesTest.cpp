/*
 * Checks the rules of a ride on bare records, without a world or a car. PayRoad turns a base into
 * a plan, GenerateRoad, ZombiePoints and BoxPlaces lay it out, and TakeWinnings or LoseDriver
 * settle the ride on the base and return the lines that tell of it. The generators have fixed
 * seeds, so a failure repeats, but an extra draw or another order of calls shifts what later calls
 * get.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "online/ride/RideRules.h"

namespace dunmere {
namespace {

KVMRJSON NightWithRoads(int short_, int middle, int long_, int fuel = 500) {
  KVMRJSON base;
  base.rds = {short_, middle, long_};
  base.fuel = fuel;
  return base;
}

// All three roads get the same price, so it does not matter which one rd points at. The price must
// be one that PayRoad accepts, because the optional is dereferenced unchecked; the default 500
// fuel covers the dearest used here, 149.
RidePlan Plan(int price, std::uint64_t seed = 1) {
  KVMRJSON base = NightWithRoads(price, price, price);
  Random random(seed);
  return *PayRoad(base, random);
}

TEST(RideRulesTest, PayingARoadTakesItsFuelAndClosesAllThree) {
  const struct {
    int road;
    int price;
    float finalX;
    // A point comes about every 2.7 of race distance: 92 / 34, 224 / 83 and 464 / 172.
    int points;
  } cases[] = {{0, 25, 75, 34}, {1, 69, 207, 83}, {2, 149, 447, 172}};
  for (const auto& [road, price, finalX, points] : cases) {
    SCOPED_TRACE(price);
    // The other two roads start with prices above zero, so the zeros below show that paying closes
    // them as well.
    KVMRJSON base = NightWithRoads(30, 60, 120);
    base.rds[road] = price;
    base.rd = road;
    Random random(3);
    const std::optional<RidePlan> plan = PayRoad(base, random);
    ASSERT_TRUE(plan);
    EXPECT_EQ(base.fuel, 500 - price);
    EXPECT_EQ(base.rds, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(plan->lostFuel, price);
    EXPECT_FLOAT_EQ(plan->finalXpos, finalX);
    EXPECT_FLOAT_EQ(plan->RaceDistance(), 17 + finalX);
    EXPECT_EQ(plan->nPoints, points);
  }
}

TEST(RideRulesTest, ARoadThatCannotBeDrivenCostsNothing) {
  // A closed road among open ones, an index one past the last, a negative index, and a night with
  // no roads at all. The base holds 500 fuel in each case, so none is refused for want of it.
  const struct {
    int rd;
    std::vector<int> rds;
  } cases[] = {{1, {30, 0, 120}}, {3, {30, 60, 120}}, {-1, {30, 60, 120}}, {0, {}}};
  for (const auto& [rd, rds] : cases) {
    SCOPED_TRACE(rd);
    KVMRJSON base = NightWithRoads(0, 0, 0);
    base.rds = rds;
    base.rd = rd;
    Random random(3);
    EXPECT_FALSE(PayRoad(base, random));
    EXPECT_EQ(base.fuel, 500);
    EXPECT_EQ(base.rds, rds);
  }
}

// Every price that a night can offer, over many seeds: the road runs left to right between its walls with its flat
// ends, and its zombies and boxes are as many as the price says and stand where they may.
TEST(RideRulesTest, EveryRoadHasItsMeasures) {
  for (int price = 25; price < 150; ++price) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << "price " << price << " seed " << seed);
      KVMRJSON base = NightWithRoads(price, 0, 0);
      // Prices stay below 977, so each pair of price and seed starts a generator of its own, which
      // then runs on through plan, road, zombies and boxes.
      Random random(seed * 977 + static_cast<std::uint64_t>(price));
      const RidePlan plan = *PayRoad(base, random);
      for (const int count : {plan.boxesCount, plan.zCount}) {
        // Integer division sets the bounds: at price 25 the count can only be 5, at 149 it is 29
        // to 36.
        ASSERT_GE(count, price / 5);
        ASSERT_LT(count, std::max(price / 4, price / 5 + 1));
      }
      const std::vector<RoadPoint> road = GenerateRoad(plan, random);
      // Two wall points stand before the n generated ones and two after, so generated point 0 is
      // road[2] and the last is road[n + 1].
      const int n = plan.nPoints;
      ASSERT_EQ(static_cast<int>(road.size()), n + 4);
      EXPECT_EQ(road[0].position, (Vec2{-22, -6}));
      EXPECT_EQ(road[1].position, (Vec2{-22, -4.5f}));
      EXPECT_EQ(road[n + 2].position, (Vec2{plan.finalXpos + 5, -4.5f}));
      EXPECT_EQ(road[n + 3].position, (Vec2{plan.finalXpos + 5, -6}));
      for (int i = 2; i < n + 2; ++i) {
        const RoadPoint& point = road[i];
        ASSERT_GT(point.position.x, road[i - 1].position.x) << "point " << i;
        ASSERT_GT(point.position.x, plan.startXpos);
        ASSERT_LT(point.position.x, plan.finalXpos);
        ASSERT_GE(point.position.y, -4.5f);
        ASSERT_LE(point.position.y, -3.f);
        ASSERT_GE(point.height, 0.51f);
        ASSERT_LE(point.height, 1.51f);
        const int generated = i - 2;
        if (generated < 4 || generated > n - 6) ASSERT_EQ(point.position.y, -4.5f) << "point " << i;
      }
      EXPECT_LT(road[n + 1].position.x, road[n + 2].position.x);
      // The size is n + 4, so the house takes the index four below it: generated point n - 2, the
      // last but one, within the flat end.
      EXPECT_EQ(HousePoint(Count(road)), n);

      const std::vector<int> zombies = ZombiePoints(Count(road), plan.zCount, random);
      // Points 6 to n - 3 can hold a zombie, which makes n - 8 places for one each. At price 25
      // that is 26 places for 5 zombies.
      EXPECT_EQ(Count(zombies), std::min(plan.zCount, n - 8));
      EXPECT_EQ(std::set<int>(zombies.begin(), zombies.end()).size(), zombies.size()) << "one zombie a point";
      for (const int point : zombies) {
        ASSERT_GE(point, 6);
        ASSERT_LE(point, Count(road) - 7);
      }
      const std::vector<BoxPlace> boxes = BoxPlaces(Count(road), plan.boxesCount, random);
      // Boxes keep to the same points as zombies, but their number has no cap and they need not
      // have a point each.
      EXPECT_EQ(Count(boxes), plan.boxesCount);
      for (const BoxPlace& box : boxes) {
        ASSERT_GE(box.point, 6);
        ASSERT_LT(box.point, Count(road) - 6);
      }
    }
  }
}

TEST(RideRulesTest, MostHillsAreSmoothAndSteepStepsAreTamed) {
  Random random(5);
  const RidePlan plan = Plan(149);
  int smooth = 0;
  int tamed = 0;
  int points = 0;
  for (int ride = 0; ride < 40; ++ride) {
    const std::vector<RoadPoint> road = GenerateRoad(plan, random);
    for (int i = 2; i < Count(road) - 2; ++i) {
      ++points;
      smooth += road[i].isSmooth;
      // A redrawn step shows as this one height: from -4.5, say, a draw above -3.3 would rise by
      // more than 1.2. The tolerance allows for float rounding.
      tamed += std::abs(road[i].position.y + 3.6f) < 1e-4f;
    }
    EXPECT_FALSE(road[0].isSmooth);
    EXPECT_FALSE(road.back().isSmooth);
  }
  EXPECT_NEAR(static_cast<float>(smooth) / static_cast<float>(points), 0.9f, 0.02f);
  EXPECT_GT(tamed, 0) << "a step of more than 1.2 up or down is drawn again, and lands on -3.6";
}

TEST(RideRulesTest, AWonRidePaysByItsLength) {
  const struct {
    int price;
    int guns;
    int t9p;
  } cases[] = {{25, 1, 3}, {69, 1, 7}, {100, 2, 10}, {149, 3, 15}};
  for (const auto& [price, guns, t9p] : cases) {
    SCOPED_TRACE(price);
    const RidePlan plan = Plan(price);
    const int t = static_cast<int>(plan.RaceDistance());
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
      KVMRJSON base;
      // The driver's own gun is there first, so the finds must be appended after it, and their
      // lines must open the settlement in the same order.
      base.guns.push_back({.gun = GunType::Glock, .own = "driver00", .hp = 50});
      Random random(seed);
      const Settlement lines = TakeWinnings(base, plan.RaceDistance(), random);
      ASSERT_EQ(Count(base.guns), 1 + guns);
      for (int i = 0; i < guns; ++i) {
        const OnlineGuns& gun = base.guns[1 + i];
        EXPECT_TRUE(gun.InStorage());
        EXPECT_GE(gun.hp, 75);
        EXPECT_LT(gun.hp, 100);
        EXPECT_LE(gun.lvl, 1);
        EXPECT_EQ(lines[i].kind, SettlementLine::Kind::GunFound);
        EXPECT_EQ(lines[i].gun.gun, gun.gun);
      }
      EXPECT_GE(base.blts, t);
      EXPECT_LT(base.blts, 2 * t);
      for (const int atLeastOne : {base.wood, base.stn, base.mtl}) EXPECT_GE(atLeastOne, 1);
      EXPECT_EQ(base.t9p, t9p);
      for (const SettlementLine& line : lines) {
        EXPECT_FALSE(line.IsLoss());
        EXPECT_GT(line.count, 0) << "nothing is shown that came to none";
      }
    }
  }
}

// The shortest road: food and water 0..8, wood, stone and metal 1..8, bullets 92..183, medkits 0..8; a road of 98
// gives up to 9, since a tenth of it is 9.8, which rounds to 10.
TEST(RideRulesTest, FindsSpanTheirWholeRanges) {
  const struct {
    float distance;
    int lowFood, highFood, lowWood, highWood, lowBullets, highBullets;
  } cases[] = {{92, 0, 8, 1, 8, 92, 183}, {98, 0, 9, 1, 9, 98, 195}};
  for (const auto& [distance, lowFood, highFood, lowWood, highWood, lowBullets, highBullets] : cases) {
    SCOPED_TRACE(distance);
    // Each pair holds the lowest and highest value seen. It starts outside the expected ranges, so
    // the first ride sets both ends.
    int food[2] = {1000, -1};
    int wood[2] = {1000, -1};
    int bullets[2] = {1000, -1};
    int meds[2] = {1000, -1};
    int tickets = 0;
    int details = 0;
    // The ends are compared exactly, so the rides must be many: 92 possible bullet counts come up
    // about 43 times each if drawn evenly.
    constexpr int kRides = 4000;
    Random random(11);
    for (int ride = 0; ride < kRides; ++ride) {
      KVMRJSON base;
      TakeWinnings(base, distance, random);
      const auto spread = [](int(&range)[2], int value) {
        range[0] = std::min(range[0], value);
        range[1] = std::max(range[1], value);
      };
      spread(food, base.food);
      spread(wood, base.wood);
      spread(bullets, base.blts);
      spread(meds, base.meds);
      tickets += base.tic;
      details += base.dtl;
    }
    EXPECT_EQ(food[0], lowFood);
    EXPECT_EQ(food[1], highFood);
    EXPECT_EQ(wood[0], lowWood);
    EXPECT_EQ(wood[1], highWood);
    EXPECT_EQ(bullets[0], lowBullets);
    EXPECT_EQ(bullets[1], highBullets);
    EXPECT_EQ(meds[0], 0);
    EXPECT_EQ(meds[1], highFood);
    EXPECT_NEAR(tickets / static_cast<float>(kRides), 0.14f, 0.02f);
    EXPECT_NEAR(details / static_cast<float>(kRides), 0.25f, 0.025f);
  }
}

TEST(RideRulesTest, ALostRideTakesTheDriverAndHisGunAndCountsNoLoss) {
  KVMRJSON base;
  base.ppl = {{.name = "Ada", .id = "ada00000"}, {.name = "Bo", .id = "bo000000"}};
  // The third gun has no owner and must stay, which shows that only the gun with the lost driver's
  // id goes.
  base.guns = {{.gun = GunType::Glock, .own = "ada00000", .hp = 60},
               {.gun = GunType::AK47, .own = "bo000000", .hp = 90},
               {.gun = GunType::Colt, .hp = 40}};
  base.lost = 4;
  base.t4p = 2;
  const Settlement lines = LoseDriver(base, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].kind, SettlementLine::Kind::Died);
  EXPECT_EQ(lines[0].person.name, "Bo");
  EXPECT_EQ(lines[1].kind, SettlementLine::Kind::GunLost);
  EXPECT_EQ(lines[1].gun.gun, GunType::AK47);
  ASSERT_EQ(base.ppl.size(), 1u);
  EXPECT_EQ(base.ppl[0].name, "Ada");
  ASSERT_EQ(base.guns.size(), 2u);
  EXPECT_EQ(base.guns[0].own, "ada00000");
  EXPECT_EQ(base.guns[1].gun, GunType::Colt);
  EXPECT_EQ(base.lost, 4);
  EXPECT_EQ(base.t4p, 2);

  // Bo's removal left one survivor at seat 0, so seat 1 is now one past the end, and the call must
  // change nothing.
  EXPECT_TRUE(LoseDriver(base, 1).empty()) << "nobody at that seat";
  EXPECT_EQ(base.ppl.size(), 1u);
}

}  // namespace
}  // namespace dunmere
