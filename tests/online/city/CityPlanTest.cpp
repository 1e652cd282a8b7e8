/*
 * Checks the rules that lay out a city building, draw its outline and fill its rooms with enemies.
 * Layouts are random, so the tests build many from consecutive seeds and check what must hold in
 * each, or how often something turns up. Two helpers support this: one lists the rooms that stand
 * in the grid, the other follows the links between rooms from the entrance, and comparing them
 * shows whether a room is cut off. The outline is checked on a small plan made by hand.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <tuple>

#include "core/Random.h"
#include "online/city/CityPlanRules.h"

namespace dunmere {
namespace {

using Key = std::tuple<bool, int, int>;
// Turns a cell into a tuple, which has the ordering that std::set needs.
Key KeyOf(const CityCell& cell) { return {cell.isBasement, cell.row, cell.column}; }

// Lists the standing rooms row by row, those above ground first and the basement after them,
// skipping the gaps in both grids.
std::vector<CityCell> Rooms(const CityPlan& plan) {
  std::vector<CityCell> cells;
  for (const bool isBasement : {false, true}) {
    const auto& grid = isBasement ? plan.bottomRooms : plan.topRooms;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
      for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
        if (grid[r][c]) cells.push_back({isBasement, r, c});
      }
    }
  }
  return cells;
}

// A breadth-first walk along the four links of a room. Links must name standing rooms, because the
// result of Find is followed directly.
std::set<Key> ReachableFromEntrance(const CityPlan& plan) {
  std::set<Key> seen{KeyOf(CityPlan::kEntrance)};
  std::deque<CityCell> queue{CityPlan::kEntrance};
  while (!queue.empty()) {
    const CityRoomPlan& room = *plan.Find(queue.front());
    queue.pop_front();
    for (const auto& next : {room.topRoom, room.bottomRoom, room.leftRoom, room.rightRoom}) {
      // A room is queued only when its key is new. Links run both ways, so without this the walk
      // would go back and forth for ever.
      if (next && seen.insert(KeyOf(*next)).second) queue.push_back(*next);
    }
  }
  return seen;
}

TEST(CityPlan, EveryBuildingIsSoundAndWalkable) {
  std::set<std::pair<int, int>> shapes;
  for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed);
    const CityPlan plan = GenerateHouse(random, 4);
    const int columns = plan.Columns();
    ASSERT_TRUE(columns == 2 || columns == 3);
    ASSERT_GE(plan.Floors(), 3);
    // Two columns allow 3 to 9 floors and three columns 3 to 6, which gives the 7 and 4 shapes
    // counted at the end.
    ASSERT_LE(plan.Floors(), columns == 2 ? 9 : 6);
    ASSERT_TRUE(plan.Levels() >= 2 && plan.Levels() <= 4);
    ASSERT_TRUE(plan.BasementColumns() >= 2 && plan.BasementColumns() <= 4);
    shapes.insert({columns, plan.Floors()});

    for (int c = 0; c < columns; ++c) EXPECT_NE(plan.Find({false, 0, c}), nullptr) << "the ground floor is full";
    for (int r = 1; r < plan.Floors(); ++r) {
      for (int c = 0; c < columns; ++c) {
        const bool here = plan.Find({false, r, c});
        if (here) EXPECT_TRUE(plan.Find({false, r - 1, c})) << "room above a gap at " << r << "," << c;
        // Looks at a pair of neighbours that both have a room below them. One of the two may be
        // missing, but not both, so a gap never widens by two columns in one floor.
        const bool belowBoth = c > 0 && plan.Find({false, r - 1, c}) && plan.Find({false, r - 1, c - 1});
        if (belowBoth) EXPECT_TRUE(here || plan.Find({false, r, c - 1})) << "two rooms missing side by side";
      }
    }

    int basementStairs = 0;
    for (const CityCell& cell : Rooms(plan)) {
      const CityRoomPlan& room = *plan.Find(cell);
      if (room.leftRoom) EXPECT_EQ(plan.Find(*room.leftRoom)->rightRoom, cell);
      if (room.rightRoom) EXPECT_EQ(plan.Find(*room.rightRoom)->leftRoom, cell);
      // Flights are checked from their lower room only, so each pair is looked at once.
      if (!room.topRoom) continue;
      const CityCell& upper = *room.topRoom;
      const CityRoomPlan& above = *plan.Find(upper);
      EXPECT_EQ(above.bottomRoom, cell);
      EXPECT_EQ(CityRoomPosition(upper).x, CityRoomPosition(cell).x);
      EXPECT_GT(CityRoomPosition(upper).y, CityRoomPosition(cell).y);
      ASSERT_NE(room.stairs, CityStairs::Unset);
      ASSERT_NE(above.stairs, CityStairs::Unset);
      EXPECT_NE(room.stairs, above.stairs) << "the stairs of a flight stand on one side";
      // Counts the links that cross from the basement to the house. There must be exactly one way
      // down.
      if (cell.isBasement && !upper.isBasement) ++basementStairs;
    }
    EXPECT_EQ(basementStairs, 1);

    const std::set<Key> reachable = ReachableFromEntrance(plan);
    for (const CityCell& cell : Rooms(plan)) {
      // Only rooms above ground have to be reachable here; basement rooms are left out of this
      // check.
      if (!cell.isBasement) EXPECT_TRUE(reachable.contains(KeyOf(cell))) << cell.row << "," << cell.column;
    }
  }
  EXPECT_EQ(shapes.size(), 7u + 4u) << "every size of building turns up";
}

TEST(CityPlan, LowFloorsAreFullAndHighOnesKeepRoomsAtEvenOdds) {
  // Four floors of two columns: floors 1 and 2 are full. On floor 3 the left room stands at even odds; the right one
  // also comes back when the left one is missing, so three times in four.
  int buildings = 0;
  int left = 0;
  int right = 0;
  for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
    Random random(seed);
    const CityPlan plan = GenerateHouse(random, 1);
    // The odds described above hold for this one shape, so buildings of other sizes are passed
    // over. The floor count includes the ground floor, which makes row 3 the top.
    if (plan.Floors() != 4 || plan.Columns() != 2) continue;
    ++buildings;
    for (int c = 0; c < 2; ++c) EXPECT_TRUE(plan.Find({false, 1, c}) && plan.Find({false, 2, c}));
    left += plan.Find({false, 3, 0}) != nullptr;
    right += plan.Find({false, 3, 1}) != nullptr;
  }
  ASSERT_GT(buildings, 150);
  EXPECT_NEAR(static_cast<double>(left) / buildings, 0.5, 0.1);
  EXPECT_NEAR(static_cast<double>(right) / buildings, 0.75, 0.1);
}

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// The outline starts at the lower left corner, goes up, over the roofs and down on the right.
TEST(CityPlan, OutlineRunsOverTheTopOfEachColumn) {
  CityPlan plan;
  plan.topRooms = {{CityRoomPlan{}, CityRoomPlan{}}, {CityRoomPlan{}, CityRoomPlan{}}, {std::nullopt, std::nullopt}};
  plan.bottomRooms = {{CityRoomPlan{}}};
  const Vec2 half{3, 1};
  const CityOutlineOffsets none{};
  // Both columns end on floor 1: the four corners of one straight roof make a box.
  const std::vector<Vec2> flat = CityOutline(plan, half, none);
  ASSERT_EQ(flat.size(), 4u);
  ExpectNear(flat[0], {-13, -4});
  ExpectNear(flat[1], {-13, 0.4f});
  ExpectNear(flat[2], {-0.025f, 0.4f});
  ExpectNear(flat[3], {-0.025f, -4});

  plan.topRooms[2][1] = CityRoomPlan{};
  CityOutlineOffsets offsets{};
  // Moves only the right roof corner on floor 2. That floor's roof lies at 2.8 and the wall at
  // -0.025, so the corner comes to -0.025 + 0.5 = 0.475 and 2.8 + 0.25 = 3.05, while the point
  // before it stays at 2.8.
  offsets.topRight[2] = {0.5f, 0.25f};
  const std::vector<Vec2> stepped = CityOutline(plan, half, offsets);
  ASSERT_EQ(stepped.size(), 6u);
  EXPECT_NEAR(stepped[3].y, 2.8f, 1e-4f);
  ExpectNear(stepped[4], {0.475f, 3.05f});
}

TEST(CityRoomFill, AnEntranceIsEmptyAndNoRoomMixesItsEnemies) {
  int zombieRooms = 0;
  int marauderRooms = 0;
  for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
    Random random(seed);
    const CityRoomFill entrance = FillCityRoom(random, 40, true, true, {});
    EXPECT_TRUE(entrance.zombies.empty() && entrance.marauders.empty());
    const CityRoomFill room = FillCityRoom(random, 40, false, true, {});
    ASSERT_FALSE(!room.zombies.empty() && !room.marauders.empty());
    // A room with nobody in it counts as a zombie room too, so the share of marauder rooms is
    // taken over all thousand.
    if (room.marauders.empty()) {
      ++zombieRooms;
      EXPECT_LE(room.zombies.size(), 9u);
    } else {
      ++marauderRooms;
      EXPECT_LE(room.marauders.size(), 4u);
    }
    for (const auto& zombie : room.zombies) EXPECT_TRUE(zombie.x >= -3.1f && zombie.x <= 3.1f);
  }
  EXPECT_NEAR(marauderRooms / 1000.0, 0.2, 0.04);
  EXPECT_GT(zombieRooms, 0);
}

// Neighbouring days show where a kind begins: skeletons are absent on day 34 and present on day
// 35. Health grows with the day at a rate for each kind, so on day 35 a normal zombie has 155, a
// toxic one 450, a speedy one 275 and a skeleton 1100, with damage 225.
TEST(CityRoomFill, SpecialZombiesComeWithTheDays) {
  struct Case {
    int day;
    std::set<ZombieType> kinds;
  };
  const Case cases[] = {
      {20, {ZombieType::Normal}},
      {27, {ZombieType::Normal, ZombieType::Toxic}},
      {34, {ZombieType::Normal, ZombieType::Toxic, ZombieType::Speedy}},
      {35, {ZombieType::Normal, ZombieType::Toxic, ZombieType::Speedy, ZombieType::Skeleton}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.day);
    std::set<ZombieType> seen;
    Random random(7);
    for (int i = 0; i < 4000; ++i) {
      for (const CityZombiePlan& zombie : FillCityRoom(random, test.day, false, false, {}).zombies) {
        seen.insert(zombie.ztype);
        const float day = static_cast<float>(test.day);
        switch (zombie.ztype) {
          case ZombieType::Normal:
            EXPECT_EQ(zombie.zhealth, 3 * day + 50);
            EXPECT_FALSE(zombie.damage);
            break;
          case ZombieType::Toxic: EXPECT_EQ(zombie.zhealth, 10 * day + 100); break;
          case ZombieType::Speedy: EXPECT_EQ(zombie.zhealth, 5 * day + 100); break;
          case ZombieType::Skeleton:
            EXPECT_EQ(zombie.zhealth, 20 * day + 400);
            EXPECT_EQ(zombie.damage, 5 * day + 50);
            break;
        }
      }
    }
    // Equality works both ways: a kind that comes too early fails the test, and so does one that
    // never turns up in 4000 rooms.
    EXPECT_EQ(seen, test.kinds);
  }
}

}  // namespace
}  // namespace dunmere
