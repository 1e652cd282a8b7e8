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
  /// A convex outline within `source`, in pixels from its top left, that leaves out some of its clear margin: drawn in
  /// place of the rectangle, it shows the same picture with fewer pixels to fill. Empty where the rectangle is tight.
  std::vector<Vec2> outline;

  /// An anchor that the artist marked, such as "muzzle". A missing one is fatal.
  Vec2 Point(std::string_view anchor) const;
};

}  // namespace dunmere
