/*
 * Builds the shapes that bodies are made of and tells how much room they take. Polygons and chains
 * drop points that lie too close together, refuse what is left if it cannot form the shape, and
 * work out their extent once, so that `Extent` only has to move it. A chain also keeps a box for
 * each stretch of its edges, by which `Physics::ForEachNear` passes over the far parts of a long
 * line.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <span>

#include "core/Result.h"

namespace dunmere {
namespace {

/// Box2D's own limit on the corners of a polygon.
constexpr std::size_t kMostCorners = 8;

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points) {
  std::vector<Vec2> kept;
  for (const Vec2 point : points) {
    // Measured from the last point kept, not the last one read, so small steps add up: at steps of
    // 0.4 of `kWeldDistance`, every third point stays. The last point is not compared with the
    // first.
    if (kept.empty() || (point - kept.back()).Length() >= kWeldDistance) kept.push_back(point);
  }
  return kept;
}

// Above 0 when the way from `origin` past `a` to `b` turns left, and 0 when the three lie on a
// line.
float Cross(Vec2 origin, Vec2 a, Vec2 b) { return (a - origin).x * (b - origin).y - (a - origin).y * (b - origin).x; }

/// Twice the area of the convex hull, by the monotone chain.
float HullArea(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    // Keeps the second pass from taking away corners that the first one settled.
    const std::size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    // The last point of each pass is the first of the other, so it is dropped here to count once.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  float area = 0;
  // A square with sides of 1 adds up to 2, and points on one line to 0.
  for (std::size_t i = 0; i < hull.size(); ++i) area += Cross({}, hull[i], hull[(i + 1) % hull.size()]);
  return area;
}

// Needs at least one point, as it starts from the first.
Rect ExtentOf(std::span<const Vec2> points) {
  Rect extent{points.front(), points.front()};
  for (const Vec2 point : points) {
    extent.min = {std::min(extent.min.x, point.x), std::min(extent.min.y, point.y)};
    extent.max = {std::max(extent.max.x, point.x), std::max(extent.max.y, point.y)};
  }
  return extent;
}

}  // namespace

Shape Shape::Box(Vec2 size, Vec2 offset) {
  Shape shape(Kind::Box);
  shape.size_ = size;
  shape.offset_ = offset;
  return shape;
}

Shape Shape::Circle(float radius, Vec2 offset) {
  Shape shape(Kind::Circle);
  shape.radius_ = radius;
  shape.offset_ = offset;
  return shape;
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  Shape shape(Kind::Polygon);
  shape.points_ = WithoutRepeats(std::move(corners));
  // Box2D takes the hull itself, but aborts where there is none.
  const std::size_t count = shape.points_.size();
  // Counts the corners after the repeats are gone, so four corners of which two coincide in a row
  // pass as a triangle.
  if (count < 3 || count > kMostCorners || HullArea(shape.points_) < kWeldDistance * kWeldDistance) {
    throw FatalError("a polygon needs 3 to 8 corners that enclose an area");
  }
  shape.pointsExtent_ = ExtentOf(shape.points_);
  return shape;
}

Shape Shape::Chain(std::vector<Vec2> points) {
  Shape shape(Kind::Chain);
  shape.points_ = WithoutRepeats(std::move(points));
  if (shape.points_.size() < 2) throw FatalError("a chain needs two points apart");
  shape.pointsExtent_ = ExtentOf(shape.points_);
  const std::span<const Vec2> line = shape.points_;
  // Neighbouring stretches share a point, so that no edge falls between them. If `kStretch` were
  // 4, 9 points would give points 0 to 4 and 4 to 8, and the loop would stop at 8, where no edge
  // begins.
  for (std::size_t first = 0; first + 1 < line.size(); first += kStretch) {
    shape.stretches_.push_back(ExtentOf(line.subspan(first, std::min(kStretch + 1, line.size() - first))));
  }
  return shape;
}

Rect Shape::Extent(Vec2 position) const {
  switch (kind_) {
    case Kind::Box: return Rect::FromCentre(position + offset_, size_);
    case Kind::Circle: return Rect::FromCentre(position + offset_, Vec2{radius_, radius_} * 2);
    case Kind::Polygon:
    case Kind::Chain: return pointsExtent_.Moved(position);
  }
  return {};
}

}  // namespace dunmere
