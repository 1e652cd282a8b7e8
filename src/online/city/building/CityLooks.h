#pragma once

#include <array>

#include "core/Color.h"

namespace dunmere {

/// How many furnishings the rooms above ground are drawn with, one of them each.
inline constexpr int kCityRoomLooks = 6;

/// Where a room's three loot piles stand, from its centre, and the height of a pile's sign above the floor.
inline constexpr std::array<float, 3> kCityLootSpotX = {-1.05f, 0.05f, 1.1f};
inline constexpr float kCityLootPileHeight = 0.5f;

/// The dark of a room that nobody has seen yet.
inline constexpr Color kCityDark = Color::Hex(0x07090d);

}  // namespace dunmere
