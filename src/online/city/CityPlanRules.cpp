/*
 * Draws a building as two grids of rooms, joins the rooms by stairs and doors, and decides what a
 * room holds. `GenerateHouse` marks which cells exist, turns the marks into rooms and then runs
 * the linker, basement first, since both halves share the ground floor and its stair sides. Links
 * are stored as cells and looked up through `Find`, which answers null for a gap.
 */
#include "online/city/CityPlanRules.h"

#include <algorithm>
#include <utility>

#include "core/Random.h"

namespace dunmere {
namespace {

using Grid = std::vector<std::vector<std::optional<CityRoomPlan>>>;
using Marks = std::vector<std::vector<bool>>;

/// Floors above ground: the ground floor is full, every room stands on another, and a floor loses at most one room
/// of any two neighbours that stand on rooms. Low floors are full; the upper ones keep each room at even odds.
Marks DrawFloors(Random& random) {
  const int columns = random.Range(2, 4);
  // Two columns give 3 to 9 floors and three give 3 to 6, so there are at most 18 rooms above
  // ground.
  const int floors = random.Range(3, 18 / columns + 1);
  Marks marks(floors, std::vector<bool>(columns, false));
  marks[0].assign(columns, true);
  for (int i = 1; i < floors; ++i) {
    for (int j = 0; j < columns; ++j) {
      if (!marks[i - 1][j]) continue;
      // The integer division makes the odds jump: for rows up to half of `floors` it gives 2 or
      // more and the room is kept, above that it gives 1 and the limit is 0.5. With 7 floors, rows
      // 1 to 3 are full and rows 4 to 6 are drawn.
      marks[i][j] = random.Value() > 1.5f - static_cast<float>(floors / i);
      if (j > 0 && !marks[i][j] && !marks[i][j - 1]) marks[i][j] = true;
    }
  }
  return marks;
}

/// The basement: a random walk that starts on the first level under a column of the ground floor.
Marks DrawBasement(Random& random, int columns) {
  const int width = random.Range(2, 5);
  const int levels = random.Range(2, 5);
  Marks marks(levels, std::vector<bool>(width, false));
  // The clamp matters when the ground floor is wider than the basement: column 2 over a width of 2
  // starts at 1.
  int column = std::clamp(random.Range(0, columns), 0, width - 1);
  int level = 0;
  marks[level][column] = true;
  for (int step = 0; step < levels * width; ++step) {
    std::array<int, 4> directions{0, 1, 2, 3};
    // Shuffles the four directions; the first that stays inside the grid is taken. Both sides are
    // at least 2, so one always does.
    for (int a = 0; a < 4; ++a) std::swap(directions[a], directions[random.Range(a, 4)]);
    for (const int direction : directions) {
      const int toColumn = column + (direction == 0 ? 1 : direction == 1 ? -1 : 0);
      const int toLevel = level + (direction == 2 ? 1 : direction == 3 ? -1 : 0);
      if (toColumn < 0 || toColumn >= width || toLevel < 0 || toLevel >= levels) continue;
      column = toColumn;
      level = toLevel;
      marks[level][column] = true;
      break;
    }
  }
  return marks;
}

// A shared staircase is the lower room's way up and the upper room's way down, so keeping it on
// one side takes opposite values: `UpLeft` below goes with `UpRight` above.
CityStairs Opposite(CityStairs stairs) {
  return stairs == CityStairs::UpLeft ? CityStairs::UpRight : CityStairs::UpLeft;
}

CityStairs DrawSide(Random& random) { return random.Range(1, 3) == 1 ? CityStairs::UpLeft : CityStairs::UpRight; }

class Linker {
 public:
  Linker(CityPlan& plan, Random& random) : plan_(plan), random_(random) {}

  CityRoomPlan* At(bool isBasement, int row, int column) { return plan_.Find({isBasement, row, column}); }

  /// A staircase from `lower` up to `upper`; the lower room's side holds, or is drawn now.
  void Stairs(const CityCell& lower, const CityCell& upper) {
    CityRoomPlan& low = *plan_.Find(lower);
    CityRoomPlan& up = *plan_.Find(upper);
    // A side already set by the staircase from below must hold, or that staircase would no longer
    // line up.
    if (low.stairs == CityStairs::Unset) low.stairs = DrawSide(random_);
    up.stairs = Opposite(low.stairs);
    low.topRoom = upper;
    up.bottomRoom = lower;
  }

  /// Stairs for a room that has no other way out, set by its partner's side where the partner has one.
  void Isolated(const CityCell& room, const CityCell& partner, bool roomIsLower) {
    CityRoomPlan& x = *plan_.Find(room);
    CityRoomPlan& p = *plan_.Find(partner);
    if (p.stairs != CityStairs::Unset) {
      x.stairs = Opposite(p.stairs);
    } else {
      if (x.stairs == CityStairs::Unset) x.stairs = DrawSide(random_);
      p.stairs = Opposite(x.stairs);
    }
    const CityCell& lower = roomIsLower ? room : partner;
    const CityCell& upper = roomIsLower ? partner : room;
    plan_.Find(lower)->topRoom = upper;
    plan_.Find(upper)->bottomRoom = lower;
  }

  // Writes both ends of each door, so a link is never one-way, whichever room is visited first.
  void Doors(const CityCell& cell) {
    CityRoomPlan& room = *plan_.Find(cell);
    const CityCell left{cell.isBasement, cell.row, cell.column - 1};
    const CityCell right{cell.isBasement, cell.row, cell.column + 1};
    if (CityRoomPlan* other = plan_.Find(left)) {
      room.leftRoom = left;
      other->rightRoom = cell;
    }
    if (CityRoomPlan* other = plan_.Find(right)) {
      room.rightRoom = right;
      other->leftRoom = cell;
    }
  }

  // Works from the deepest level up and from right to left, with one regular staircase a level, at
  // the rightmost room that has a room above. The walk first enters a level from the one above in
  // the same column, so every level with rooms has such a place.
  void Basement() {
    for (int r = plan_.Levels() - 1; r >= 0; --r) {
      bool madeStairs = false;
      for (int c = plan_.BasementColumns() - 1; c >= 0; --c) {
        const CityCell cell{true, r, c};
        CityRoomPlan* room = plan_.Find(cell);
        if (!room) continue;
        const CityCell above = r > 0 ? CityCell{true, r - 1, c} : CityCell{false, 0, c};
        if (!madeStairs && plan_.Find(above)) {
          Stairs(cell, above);
          madeStairs = true;
        }
        Doors(cell);
        // `Doors` must run first, or a room with a neighbour would count as cut off.
        if (room->topRoom || room->bottomRoom || room->leftRoom || room->rightRoom) continue;
        // Rooms that the walk joined only to ones the staircases miss stay closed off.
        if (r > 0 && At(true, r - 1, c)) {
          Isolated(cell, {true, r - 1, c}, true);
        } else if (r == 0 && At(true, 1, c)) {
          Isolated(cell, {true, 1, c}, false);
        }
      }
    }
  }

  // Runs from the ground up, so a room's side is fixed by the floor below before its own staircase
  // up is added. The basement may have set ground-floor sides already, and `Stairs` keeps them.
  void Floors() {
    for (int r = 0; r < plan_.Floors(); ++r) {
      bool madeStairs = false;
      for (int c = plan_.Columns() - 1; c >= 0; --c) {
        const CityCell cell{false, r, c};
        CityRoomPlan* room = plan_.Find(cell);
        if (!room) continue;
        if (!madeStairs && r + 1 < plan_.Floors() && At(false, r + 1, c)) {
          Stairs(cell, {false, r + 1, c});
          madeStairs = true;
        }
        Doors(cell);
        if (room->topRoom || room->bottomRoom || room->leftRoom || room->rightRoom) continue;
        // The room left of a gap: every room stands on another, and the gap puts the one beside it back, so the room
        // below is always there. The ground floor is full and never cut off.
        if (At(false, r - 1, c)) {
          Isolated(cell, {false, r - 1, c}, false);
        } else if (At(false, r + 1, c)) {
          Isolated(cell, {false, r + 1, c}, true);
        }
      }
    }
  }

 private:
  CityPlan& plan_;
  Random& random_;
};

Grid RoomsOf(const Marks& marks) {
  Grid grid(marks.size());
  for (std::size_t r = 0; r < marks.size(); ++r) grid[r].resize(marks[r].size());
  return grid;
}

}  // namespace

// Checks the row's own length and the empty places, so callers can ask for neighbours beyond the
// edge without testing first.
const CityRoomPlan* CityPlan::Find(const CityCell& cell) const {
  const Grid& grid = cell.isBasement ? bottomRooms : topRooms;
  if (cell.row < 0 || cell.row >= static_cast<int>(grid.size())) return nullptr;
  const auto& row = grid[cell.row];
  if (cell.column < 0 || cell.column >= static_cast<int>(row.size()) || !row[cell.column]) return nullptr;
  return &*row[cell.column];
}

CityRoomPlan* CityPlan::Find(const CityCell& cell) {
  return const_cast<CityRoomPlan*>(std::as_const(*this).Find(cell));
}

// Basement rooms share the x of the floors' columns but step down from -8: the second level sits
// at -10.25, while floor row 2 sits at 1.8.
Vec2 CityRoomPosition(const CityCell& cell) {
  const float x = static_cast<float>(cell.column) * 6.975f - 10;
  const float row = static_cast<float>(cell.row);
  return {x, cell.isBasement ? -8 - 2.25f * row : row * 2.4f - 3};
}

CityPlan GenerateHouse(Random& random, int pictures) {
  const Marks floors = DrawFloors(random);
  const Marks basement = DrawBasement(random, static_cast<int>(floors[0].size()));
  CityPlan plan{.topRooms = RoomsOf(floors), .bottomRooms = RoomsOf(basement)};
  for (std::size_t r = 0; r < floors.size(); ++r) {
    for (std::size_t c = 0; c < floors[r].size(); ++c) {
      // The minimum of 1 keeps the range from being empty; a count of 0 then gives picture 0.
      if (floors[r][c]) plan.topRooms[r][c] = CityRoomPlan{.picture = random.Range(0, std::max(pictures, 1))};
    }
  }
  for (std::size_t r = 0; r < basement.size(); ++r) {
    for (std::size_t c = 0; c < basement[r].size(); ++c) {
      if (basement[r][c]) plan.bottomRooms[r][c] = CityRoomPlan{};
    }
  }
  Linker linker(plan, random);
  linker.Basement();
  linker.Floors();
  return plan;
}

std::vector<Vec2> CityOutline(const CityPlan& plan, Vec2 halfSize, const CityOutlineOffsets& offsets) {
  const int columns = plan.Columns();
  const Vec2 groundLeft = CityRoomPosition({false, 0, 0});
  const Vec2 groundRight = CityRoomPosition({false, 0, columns - 1});
  std::vector<Vec2> points;
  points.push_back(groundLeft - halfSize + offsets.bottomLeft);
  for (int c = 0; c < columns; ++c) {
    int top = plan.Floors() - 1;
    while (top > 0 && !plan.Find({false, top, c})) --top;
    const Vec2 centre = CityRoomPosition({false, top, c});
    const int kind = c == 0 ? 0 : c == columns - 1 ? 2 : 1;
    points.push_back(Vec2{centre.x - halfSize.x, centre.y + halfSize.y} + offsets.topLeft[kind]);
    points.push_back(centre + halfSize + offsets.topRight[kind]);
  }
  points.push_back(Vec2{groundRight.x + halfSize.x, groundRight.y - halfSize.y} + offsets.bottomRight);
  const int n = static_cast<int>(points.size());
  if (n > 3) {
    // Drops the middle of three points with equal y, going backwards so that an erase does not
    // shift the points still to visit. With zero offsets, three columns of equal height shrink
    // from eight points to four.
    for (int i = n - 2; i >= 2; --i) {
      if (points[i].y == points[i - 1].y && points[i - 1].y == points[i - 2].y) points.erase(points.begin() + i - 1);
    }
  }
  return points;
}

CityRoomFill FillCityRoom(Random& random, int day, bool isEntrance, bool hasCrackSpot, const CityRoomShape& shape) {
  CityRoomFill fill;
  if (!isEntrance) {
    // Four rooms in five draw 0 to 9 zombies, so such a room can be empty; the rest get 1 to 4
    // marauders.
    if (random.Value() > 0.2f) {
      const int count = random.Range(0, 10);
      for (int i = 0; i < count; ++i) {
        CityZombiePlan zombie{.depth = random.Range(-0.61f, -0.41f)};
        zombie.x = random.Range(shape.leftDoorX, shape.rightDoorX);
        zombie.zhealth = 3.0f * day + 50;
        if (day >= 21 && random.Chance(0.05f)) {
          // The upper end is left out: days 21 to 27 give only `Toxic`, days 28 to 34 add
          // `Speedy`, and `Skeleton` joins from day 35. On day 30 a normal zombie has 140 health,
          // a toxic one 400 and a speedy one 250.
          const int kinds = day <= 27 ? 2 : day <= 34 ? 3 : 4;
          switch (random.Range(1, kinds)) {
            case 1:
              zombie.ztype = ZombieType::Toxic;
              zombie.zhealth = 10.0f * day + 100;
              break;
            case 2:
              zombie.ztype = ZombieType::Speedy;
              zombie.zhealth = 5.0f * day + 100;
              break;
            default:
              zombie.ztype = ZombieType::Skeleton;
              zombie.zhealth = 20.0f * day + 400;
              zombie.damage = 5.0f * day + 50;
              break;
          }
        }
        fill.zombies.push_back(zombie);
      }
    } else {
      const int count = random.Range(1, 5);
      for (int i = 0; i < count; ++i) {
        CityMarauderPlan marauder{.depth = random.Range(-0.55f, -0.41f)};
        marauder.x = random.Range(shape.leftDoorX, shape.rightDoorX);
        fill.marauders.push_back(marauder);
      }
    }
  }
  for (bool& spot : fill.loot) spot = random.Chance(0.35f);
  // Without a crack spot the chance is not even drawn, and the crack fields keep their defaults.
  if (hasCrackSpot && random.Chance(0.75f)) {
    fill.hasCrack = true;
    fill.crackX = random.Range(shape.leftStairsX, shape.rightStairsX);
    fill.crackDegrees = random.Range(0.01f, 359.01f);
  }
  return fill;
}

}  // namespace dunmere
