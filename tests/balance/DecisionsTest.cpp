#include <gtest/gtest.h>

#include "CarOutings.h"
#include "ClassicHands.h"

namespace dunmere {
namespace {

using classic::HouseType;

TEST(CarOutings, TheLongestRoadThatTheFuelPaysFor) {
  struct Case {
    std::vector<int> prices;
    int fuel;
    std::optional<int> road;
  };
  const Case cases[] = {
      {{31, 77, 120}, 80, 1},
      {{31, 77, 120}, 200, 2},
      {{31, 77, 120}, 30, std::nullopt},
      // A road taken tonight is closed.
      {{0, 0, 0}, 500, std::nullopt},
      {{0, 60, 0}, 60, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseRoad(c.prices, c.fuel), c.road) << c.fuel;
}

TEST(CarOutings, TheSmallestTeamTheFirstOnATie) {
  EXPECT_EQ(ChooseOpponent({3, 1, 2}), 1);
  EXPECT_EQ(ChooseOpponent({2, 5, 2}), 0);
}

TEST(CarOutings, TheSquadLeavesTheWorstArmedAtHomeAndNobodyUnarmedGoes) {
  // By the worth of each survivor's gun, in the record's order.
  EXPECT_EQ(ChooseSquad({5, 20, 1, 10}, 5), (std::vector<int>{1, 3, 0}));
  EXPECT_EQ(ChooseSquad({5, 20, 1, 10}, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(ChooseSquad({0, 7, 0, 3}, 5), (std::vector<int>{1, 3})) << "a broken gun stays home";
  EXPECT_TRUE(ChooseSquad({9}, 5).empty()) << "the last survivor keeps the base";
}

TEST(ClassicPlayer, GoesIntoTheHousesThatTheTeamCanTakeTheEasiestFirst) {
  using enum HouseType;
  const std::array houses = {UnknownR, UnknownG, GunsY, PeopleG, UnknownY, GunsR};
  EXPECT_EQ(HousesToVisit(houses, 1), (std::vector<int>{3, 1}));
  EXPECT_EQ(HousesToVisit(houses, 3), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(HousesToVisit(houses, 4), (std::vector<int>{3, 1, 2, 4, 5, 0}));
}

TEST(ClassicPlayer, FightsATollOnlyWhenItOutnumbersTheGroupWithStockToFightWith) {
  EXPECT_TRUE(FightsToll(3, 2, 60, 6));
  EXPECT_FALSE(FightsToll(3, 3, 60, 6));
  EXPECT_FALSE(FightsToll(3, 2, 59, 6)) << "too few bullets";
  EXPECT_FALSE(FightsToll(3, 2, 60, 5)) << "too few medkits";
}

KVMRXML Home(int people) {
  KVMRXML record;
  record.people.resize(static_cast<std::size_t>(people));
  record.blocksHealth = record.pinsHealth = 600;
  record.bullets = 500;
  record.food = record.water = 50;
  return record;
}

TEST(ClassicPlayer, HoldsTheNextWaveBeforeItFeedsAndGrows) {
  KVMRXML record = Home(2);
  record.blocksHealth = 100;
  record.bullets = 10;
  const std::vector<std::vector<int>> urgent = ClassicBuilds(record, true);
  // The strongest barricade the stock pays for, and the workbench for bullets.
  ASSERT_EQ(urgent.size(), 2u);
  EXPECT_EQ(urgent[0], (std::vector<int>{7, 6, 5}));
  EXPECT_EQ(urgent[1], std::vector<int>{2});

  record.tools = 1;
  EXPECT_EQ(ClassicBuilds(record, true)[1], (std::vector<int>{12, 11})) << "then bullets";

  // A filter and a trap for each of the three mouths, and a bed once the home is full and fed.
  const std::vector<std::vector<int>> all = ClassicBuilds(Home(2));
  EXPECT_EQ(std::ranges::count(all, std::vector<int>{4}), 6);
  EXPECT_EQ(std::ranges::count(all, std::vector<int>{1}), 1);
  KVMRXML hungry = Home(2);
  hungry.food = 3;
  EXPECT_EQ(std::ranges::count(ClassicBuilds(hungry), std::vector<int>{1}), 0);
}

TEST(ClassicPlayer, BartersTheMaterialMostToSpareForWhatRunsShort) {
  KVMRXML record = Home(2);
  record.water = 3;
  record.stone = 100;
  record.wood = 50;
  // Water, for 50 stone: the most that is to spare beyond the 36 kept.
  std::optional<classic::TradeOffer> offer = ClassicTrade(record);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->give, 3);
  EXPECT_EQ(classic::kTradeCounts[static_cast<std::size_t>(offer->which)], 50);
  EXPECT_EQ(offer->want, 1);

  // With a workbench, metal for the bullets that run short; never metal for metal.
  record.water = 50;
  record.bullets = 0;
  record.tools = 1;
  record.metal = 500;
  offer = ClassicTrade(record);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->want, 4);
  EXPECT_EQ(offer->give, 3);

  record.bullets = 500;
  EXPECT_FALSE(ClassicTrade(record)) << "nothing runs short";
}

}  // namespace
}  // namespace dunmere
