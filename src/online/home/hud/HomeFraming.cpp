#include "online/home/hud/HomeFraming.h"

#include <algorithm>

#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

/// The view's lower edge: the near side of the road, with a strip of verge below it.
constexpr float kStreetBottom = -5.4f;
/// Above the top roof: the chimney, the antennas, the banner and a little air below the buttons.
constexpr float kRoofClearance = 1.3f;
/// The generator stands right of the house; the pens further on are reached by dragging.
constexpr float kViewRight = 10;
/// Ground before the house where the zombies come into range.
constexpr float kYard = 6;
/// Beyond whatever stands furthest out.
constexpr float kEdgeMargin = 0.8f;
/// However much the interface takes, the world keeps this much of the window.
constexpr float kMostCovered = 0.6f;

}  // namespace

Rect HomeSightOf(int rooms, float leftmost) {
  const int floors = FloorCount(std::clamp(rooms, 1, kMaxRooms));
  return {{std::min(GroundFloorLeft(rooms) - kYard, leftmost - kEdgeMargin), kStreetBottom},
          {kViewRight, kFloorY[floors] + kRoofClearance}};
}

HomeFrame FrameHome(const HomeSight& sight) {
  const float free = 1 - std::clamp(sight.coveredShare, 0.f, kMostCovered);
  const float byHeight = sight.world.Height() / (2 * free);
  const float byWidth = sight.world.Width() / (2 * sight.aspect);
  const float halfHeight = std::max(byHeight, byWidth);
  return {.halfHeight = halfHeight, .centreY = sight.world.min.y + halfHeight, .right = sight.world.max.x};
}

}  // namespace dunmere
