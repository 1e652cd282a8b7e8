#pragma once

#include <vector>

#include "Bitmap.h"
#include "Drawing.h"

namespace dunmere::art {

struct Picture {
  Bitmap bitmap;  ///< Without its transparent margins.
  Box quad{};     ///< The part of the drawing's box that the bitmap covers.
  /// Of the bitmap, when it leaves out enough of it to be drawn in its place: fewer pixels to fill.
  std::vector<std::array<double, 2>> outline;
};

/// One picture for each drawing, in the same order.
std::vector<Picture> Rasterise(const std::vector<Drawing>& drawings);

}  // namespace dunmere::art
