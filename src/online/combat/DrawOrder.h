#pragma once

// What lies on top of what in a fight. The outdoors take the orders below -50, and 110 to 119 for what is in front.

namespace dunmere {

inline constexpr int kYardOrder = -40;  ///< What stands behind and beside the house.
inline constexpr int kRoomOrder = -30;
inline constexpr int kFurnitureOrder = -25;
inline constexpr int kLampLightOrder = -22;
inline constexpr int kHouseFrameOrder = -20;
inline constexpr int kPenFigureOrder = -15;  ///< And the nine above it, for those that stand further forward.
inline constexpr int kPenFrontOrder = -5;
inline constexpr int kStainOrder = -2;  ///< Shadows, blood and firelight on the floor.

inline constexpr int kDefenceOrder = 10;
inline constexpr int kCorpseOrder = 20;
inline constexpr int kZombieOrder = 30;    ///< And the nineteen above it.
inline constexpr int kSurvivorOrder = 50;  ///< And the nineteen above it.
inline constexpr int kDraggedOrder = 75;

inline constexpr int kEffectOrder = 101;
inline constexpr int kOverlayOrder = 120;  ///< Bars, loot and numbers, which not even the rain covers.

}  // namespace dunmere
