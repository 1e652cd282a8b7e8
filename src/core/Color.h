/*
 * Holds a colour as four floats and does arithmetic on them channel by channel, without clamping,
 * so results may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace dunmere {

/// Red, green, blue and opacity, each 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xFF8000 gives red 1, green 128 / 255 and blue 0; bits above the lowest 24 are ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }

  constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
  constexpr Color Shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
  // The operators change the opacity too, unlike Shaded.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White with no opacity, so blending channels towards kWhite changes only the opacity.
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace dunmere
