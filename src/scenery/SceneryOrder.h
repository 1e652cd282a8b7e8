#pragma once

namespace dunmere {

inline constexpr int kSkyOrder = -100;
inline constexpr int kLandOrder = -90;
/// Behind every building, so that it stays dry indoors.
inline constexpr int kRainOrder = -60;
inline constexpr int kForegroundOrder = 110;

}  // namespace dunmere
