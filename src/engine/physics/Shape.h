#pragma once

#include <vector>

#include "core/Geometry.h"

namespace dunmere {

/// Points closer than this are taken as one, in outlines and in sampled curves alike.
inline constexpr float kWeldDistance = 0.01f;

/// A piece of a body's outline, in world units around its owner's position, turned with the body. It does not scale
/// with the owner. A body may have several; they move as one and meet the world as one object.
class Shape {
 public:
  static Shape Box(Vec2 size, Vec2 offset = {});
  static Shape Circle(float radius, Vec2 offset = {});
  /// Convex, with 3 to 8 corners in any order; a concave outline is taken as its hull. Throws `FatalError` on corners
  /// that enclose no area.
  static Shape Polygon(std::vector<Vec2> corners);
  /// A line through the points, which has no mass. It stops only what comes from the left of its course, so a ground
  /// whose points run left to right holds up what is above it and lets through what rises from below. Casts meet it
  /// from either side. Throws `FatalError` on fewer than two distinct points.
  static Shape Chain(std::vector<Vec2> points);

  float density = 1;
  float friction = 0.4f;

 private:
  friend class Body;
  friend class Physics;

  /// Edges of a chain by the stretch, so that a cast looks only at the few stretches that it reaches.
  static constexpr std::size_t kStretch = 16;

  enum class Kind { Box, Circle, Polygon, Chain };

  explicit Shape(Kind kind) : kind_(kind) {}
  /// Around the owner's position, before the body turns.
  Rect Extent(Vec2 position) const;

  Kind kind_;
  Vec2 size_;
  Vec2 offset_;
  float radius_ = 0;
  /// The corners of a polygon or the points of a chain, without repeats.
  std::vector<Vec2> points_;
  /// Of the points, worked out once: a road's chain has thousands of them.
  Rect pointsExtent_;
  /// Of a chain: the bounds of each `kStretch` edges in turn, around the owner's position.
  std::vector<Rect> stretches_;
};

}  // namespace dunmere
