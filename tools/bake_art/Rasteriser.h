#pragma once

#include <vector>

#include "Bitmap.h"
#include "Drawing.h"

namespace dunmere::art {

struct Picture {
  Bitmap bitmap;  ///< Without its transparent margins.
  Box quad{};     ///< The part of the drawing's box that the bitmap covers.
};

/// One picture for each drawing, in the same order.
std::vector<Picture> Rasterise(const std::vector<Drawing>& drawings);

}  // namespace dunmere::art
