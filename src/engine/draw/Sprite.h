#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace dunmere {

class Texture;

/// One picture of an atlas. Its geometry is in world units around its pivot, with y up.
struct Sprite {
  std::string name;
  Texture* page = nullptr;
  /// Where it lies on the page, in pixels.
  Rect source;
  /// The artist's frame.
  Rect box;
  /// The part of the frame that holds pixels.
  Rect quad;
  std::vector<std::pair<std::string, Vec2>> points;
  /// Every pixel of it is opaque, so it needs no blending.
  bool isOpaque = false;

  /// An anchor that the artist marked, such as "muzzle". A missing one is fatal.
  Vec2 Point(std::string_view anchor) const;
};

}  // namespace dunmere
