#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/Result.h"

namespace dunmere {

/// Pixels in memory: four bytes each (red, green, blue, opacity), colours premultiplied, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  static Bitmap Blank(int width, int height) { return {width, height, std::vector<std::uint32_t>(width * height)}; }
  static Result<Bitmap> LoadPng(const std::filesystem::path& file);
  Result<> SavePng(const std::filesystem::path& file) const;
};

}  // namespace dunmere
