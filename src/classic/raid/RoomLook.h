#pragma once

#include <vector>

#include "classic/rules/RaidRules.h"

// How a raided house's room looks: its furniture, where the team stands and how the figures are ordered.

namespace dunmere::classic {

/// The pictures that a room can be made of.
inline constexpr int kFloorLooks = 4;
inline constexpr int kWallLooks = 4;
inline constexpr int kStandingLooks = 6;
inline constexpr int kHangingLooks = 4;

/// A piece of furniture: standing on the floor against the wall, or hanging on the wall.
struct FurniturePiece {
  bool hanging = false;
  int look = 0;
  float x = 0;
  bool operator==(const FurniturePiece&) const = default;
};

/// How a room looks: its floor, its wall and the furniture in it, from left to right for each kind.
struct RoomLook {
  int floor = 0;
  int wall = 0;
  std::vector<FurniturePiece> pieces;
};

/// Four places along the wall for standing pieces and three above them for hanging ones, each taken one time in
/// two.
RoomLook DrawRoomLook(Random& random);

/// Where a member of the team stands in a room, facing left, on a lane that orders the figures front to back.
struct TeamSpot {
  const People* person = nullptr;
  Vec2 position;
  int lane = 0;
};
std::vector<TeamSpot> PlaceTeam(const KVMRXML& record, Random& random);

/// The drawing order of a zombie's rearmost part at depth `z`: 100 at the front of the room, 160 at its back.
int ZombieDrawOrder(float z);

}  // namespace dunmere::classic
