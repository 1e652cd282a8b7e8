#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "data/records/Kinds.h"

namespace dunmere {

class Random;

/// One room of the city building: a floor above ground (row 0 the ground floor, higher rows above it) or a basement
/// level (row 0 just under the ground floor, higher rows deeper).
struct CityCell {
  bool isBasement = false;
  int row = 0;
  int column = 0;

  bool operator==(const CityCell&) const = default;
};

/// Where a room's two staircases stand. A room's up and down stairs are always on opposite sides, and two rooms
/// joined by stairs have them on the same side, so a climb goes straight up.
enum class CityStairs {
  Unset,    ///< The room has no stairs.
  UpLeft,   ///< Up stairs at the left point, down stairs at the right one.
  UpRight,  ///< Up stairs at the right point, down stairs at the left one.
};

/// A room of the plan and its passages; a passage is empty where the squad cannot go.
struct CityRoomPlan {
  CityStairs stairs = CityStairs::Unset;
  std::optional<CityCell> topRoom;
  std::optional<CityCell> bottomRoom;
  std::optional<CityCell> leftRoom;
  std::optional<CityCell> rightRoom;
  /// Index into the pictures of above-ground rooms; basement rooms keep their own.
  int picture = 0;
};

/// The building of one city trip. Empty places of the grids hold no room.
struct CityPlan {
  /// [floor][column], at least 3 floors of 2 or 3 columns; the ground floor is full.
  std::vector<std::vector<std::optional<CityRoomPlan>>> topRooms;
  /// [level][column], 2 to 4 levels of 2 to 4 columns.
  std::vector<std::vector<std::optional<CityRoomPlan>>> bottomRooms;

  int Floors() const { return static_cast<int>(topRooms.size()); }
  int Columns() const { return static_cast<int>(topRooms.front().size()); }
  int Levels() const { return static_cast<int>(bottomRooms.size()); }
  int BasementColumns() const { return static_cast<int>(bottomRooms.front().size()); }

  /// Null outside the grids or where the plan has no room.
  const CityRoomPlan* Find(const CityCell& cell) const;
  CityRoomPlan* Find(const CityCell& cell);
  /// The squad's way in: the ground-floor room of the left column.
  static constexpr CityCell kEntrance{};
};

/// The centre of a room in the building's space.
Vec2 CityRoomPosition(const CityCell& cell);

/// Draws the floors above ground, the basement, and the stairs and doors that join them. `pictures` is the count of
/// pictures for rooms above ground (at least 1).
CityPlan GenerateHouse(Random& random, int pictures);

/// The corners of the building's outline, left to right over the top of each column's highest room, from the bounds
/// of the rooms' pictures (`halfSize` from a room's centre). Points along one straight edge are merged.
struct CityOutlineOffsets {
  Vec2 bottomLeft, bottomRight;
  /// For the left, a middle and the right column: the left and right top corner.
  std::array<Vec2, 3> topLeft, topRight;
};
std::vector<Vec2> CityOutline(const CityPlan& plan, Vec2 halfSize, const CityOutlineOffsets& offsets);

/// An enemy of a room, before it wakes. `depth` is its draw below the room's floor line; `x` is in the room's space.
struct CityZombiePlan {
  float x = 0;
  float depth = 0;
  ZombieType ztype = ZombieType::Normal;
  float zhealth = 0;
  /// Empty keeps the body's own damage.
  std::optional<float> damage;
};

struct CityMarauderPlan {
  float x = 0;
  float depth = 0;
};

/// What a room holds when the squad first sees it: zombies or marauders (never both), loot spots and a crack.
struct CityRoomFill {
  std::vector<CityZombiePlan> zombies;
  std::vector<CityMarauderPlan> marauders;
  std::array<bool, 3> loot{};
  bool hasCrack = false;
  /// Between the two stairs points, in the room's space.
  float crackX = 0;
  float crackDegrees = 0;
};

/// Where things stand inside a room, in its own space.
struct CityRoomShape {
  float leftDoorX = -3.1f;
  float rightDoorX = 3.1f;
  float leftStairsX = -1.9f;
  float rightStairsX = 1.9f;
};

/// Fills one room. The entrance holds no enemies; `hasCrackSpot` is false for a room without a crack decal.
CityRoomFill FillCityRoom(Random& random, int day, bool isEntrance, bool hasCrackSpot, const CityRoomShape& shape);

}  // namespace dunmere
