#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace dunmere {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// Moves by at most `step`, and lands on `target` exactly.
inline float MoveTowards(float value, float target, float step) {
  return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

/// The nearest 32-bit value, for sums and products that might not fit.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Drops the fraction. Saturates, and gives 0 for NaN.
inline int TruncateToInt(float value) {
  return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(std::clamp(value, -4e9f, 4e9f)));
}

/// The game's rounding: halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// A container's size as the game's usual integer.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(std::size(container));
}

}  // namespace dunmere
