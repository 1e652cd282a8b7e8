#pragma once

#include <array>

#include "core/Geometry.h"
#include "data/records/Limits.h"

// The measures of every house, in world units. Saved positions depend on them. Rooms and floors count from 0.

namespace dunmere {

inline constexpr int kFloorCount = 4;
inline constexpr int kRoomsPerFloor = 2;
inline constexpr int kLaboratoryRoom = kMaxRooms - 1;

/// The surface of each floor, and last that of the top roof.
inline constexpr std::array<float, kFloorCount + 1> kFloorY = {-4.45f, -2.889f, -1.371f, 0.164f, 1.7f};
inline constexpr float kGroundY = kFloorY[0];
/// How far above its floor a figure's centre rests.
inline constexpr float kStandingHeight = 0.655f;
inline constexpr float kSlabThickness = 0.12f;

inline constexpr float kGroundLeft = -22;
inline constexpr float kGroundRight = 21;
inline constexpr float kHouseLeft = -0.5f;
inline constexpr float kHouseMiddle = 3.9f;
inline constexpr float kHouseRight = 8.3f;
/// How far a slab juts out beyond the rooms.
inline constexpr float kSlabOverhang = 0.2f;

inline constexpr Vec2 kGeneratorPlace{9.25f, kGroundY};

/// Where the lift from each floor to the next one runs.
inline constexpr std::array<float, kFloorCount - 1> kLiftX = {7.6f, 0.3f, 7.6f};

constexpr int FloorOfRoom(int room) { return room / kRoomsPerFloor; }
constexpr int RoomBeside(int room) { return room ^ 1; }
constexpr int FloorCount(int rooms) { return (rooms + 1) / kRoomsPerFloor; }

constexpr bool IsRightRoom(int room) {
  constexpr std::array<bool, kMaxRooms> kIsRight = {true, false, true, false, false, true, true, false};
  return kIsRight[room];
}

/// Where the ground floor of a house of so many rooms begins: the second room is the left one.
constexpr float GroundFloorLeft(int rooms) { return rooms > 1 ? kHouseLeft : kHouseMiddle; }

/// From its floor's surface to that of the next.
constexpr Rect RoomArea(int room) {
  const int floor = FloorOfRoom(room);
  const bool isRight = IsRightRoom(room);
  return {{isRight ? kHouseMiddle : kHouseLeft, kFloorY[floor]},
          {isRight ? kHouseRight : kHouseMiddle, kFloorY[floor + 1]}};
}

/// Where survivors and defences may be put in a house of so many rooms: the yard before it, and the rooms.
constexpr Rect PlacingArea(int rooms) {
  constexpr float kLeft = -5.45f;
  constexpr float kOneFloor = 2.5f;
  constexpr float kPerFloor = 1.5f;
  return {{kLeft, kGroundY},
          {kHouseRight, kGroundY + kOneFloor + kPerFloor * static_cast<float>(FloorCount(rooms) - 1)}};
}
/// A figure or defence is held this far within the ends of `PlacingArea`.
inline constexpr float kPlaceLeftMargin = 1.05f;
inline constexpr float kPlaceRightMargin = 0.95f;

}  // namespace dunmere
