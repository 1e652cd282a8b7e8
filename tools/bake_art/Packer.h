#pragma once

#include <vector>

#include "Rasteriser.h"

namespace dunmere::art {

inline constexpr int kMaxPageSize = 4096;

struct Placement {
  int page = 0;
  PixelRect rect;
};

struct Packing {
  std::vector<Bitmap> pages;
  std::vector<Placement> placements;  ///< One for each picture. Equal pictures share their place.
};

/// Uses the smallest square that holds everything, or else several pages of the largest size.
Packing Pack(const std::vector<Picture>& pictures);

}  // namespace dunmere::art
