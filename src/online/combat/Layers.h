#pragma once

#include <string_view>

#include "engine/physics/Body.h"

namespace dunmere {

/// The ground and the walls at its ends. They carry and stop, but block no line of sight.
inline constexpr Layers kGroundLayer = 1 << 0;
inline constexpr Layers kSurvLayer = 1 << 1;
inline constexpr Layers kEnemyLayer = 1 << 2;
/// Defences.
inline constexpr Layers kBlockLayer = 1 << 3;
/// The slabs between a house's floors, which also block a line of sight.
inline constexpr Layers kRoomsLayer = 1 << 4;
inline constexpr Layers kDoorLayer = 1 << 5;
inline constexpr Layers kDoorDownLayer = 1 << 6;
/// The attackers of an outing.
inline constexpr Layers kRaidLayer = 1 << 7;

/// Whatever can be stood on.
inline constexpr Layers kFloorLayers = kGroundLayer | kRoomsLayer;

inline constexpr std::string_view kSurvTag = "Surv";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kFenceTag = "Fence";

}  // namespace dunmere
