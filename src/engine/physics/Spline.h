#pragma once

#include <span>
#include <vector>

#include "core/Geometry.h"

namespace dunmere {

struct SplinePoint {
  Vec2 position;
  /// The curve goes through a smooth point in the direction from its one neighbour to the other; it meets a corner, or
  /// an end, at an angle.
  bool isSmooth = true;
};

/// The curve through the points, as a line of straight pieces about `spacing` long or shorter: a chain collider and
/// the drawing of the same ground both take it. Every point is on it, in order, and points that lie closer together
/// than `kWeldDistance` are one. Where the points run one way, as a road's do from left to right, so does the curve.
std::vector<Vec2> SampleSpline(std::span<const SplinePoint> points, float spacing);

}  // namespace dunmere
