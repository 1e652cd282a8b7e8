#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace dunmere::art {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Premultiplied pixels, each 0xAARRGGBB.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  static Bitmap Empty(int width, int height) {
    return {width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
  }
  bool operator==(const Bitmap&) const = default;

  std::uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Every pixel covers what lies under it.
  bool IsOpaque() const;
  /// What is not transparent, with one clear pixel around it for smooth edges. Empty when nothing is drawn.
  PixelRect UsedArea() const;
  Bitmap Cropped(const PixelRect& area) const;
  /// A convex outline of at most `corners` corners, in pixels from the top left, that holds every pixel that is not
  /// transparent with a pixel to spare all round, within the bitmap: what lies outside it samples as clear even when
  /// filtered. Empty when it would leave out less than `leastSaving` of the bitmap, or when nothing is drawn.
  std::vector<std::array<double, 2>> Outline(int corners, double leastSaving) const;
  /// Copies `source` in and repeats its outermost pixels `extrusion` times.
  void Paste(const Bitmap& source, int left, int top, int extrusion);
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace dunmere::art
