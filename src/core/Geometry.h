/*
 * Plain value types for 2D geometry: vectors, axis-aligned rectangles and affine maps, with the
 * latter two built from the first. Angles are in degrees throughout and become radians only inside
 * Vec2. Rectangles may be inverted, which counts as empty, and Intersection and Overlaps rely on
 * that. Transforms compose like matrices, so the right-hand one acts first.
 */
#pragma once

#include "core/Math.h"

namespace dunmere {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Multiplies component by component, as for a scale; Dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 other) const { return x * other.x + y * other.y; }
  float Length() const { return std::sqrt(Dot(*this)); }
  /// The zero vector stays zero.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }
  /// Degrees from the x axis towards the y axis.
  float Angle() const { return Degrees(std::atan2(y, x)); }
  static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
  // Multiplies by the unit vector of the angle as complex numbers: (1, 0) turned by 90 degrees
  // lands on (0, 1), up to rounding.
  Vec2 Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  static constexpr Rect FromCentre(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr bool operator==(const Rect&) const = default;

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside, so even a rectangle of zero size contains its own corner.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  // Rectangles that merely touch do not overlap: x ranges 0..2 and 2..4 intersect in 2..2, which
  // is empty.
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  /// Larger by `margin` on every side; a negative margin shrinks it.
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  // For disjoint rectangles the result has min beyond max, so test IsEmpty before using its size.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

/// An affine map: where the two axes and the origin end up.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns by `degrees`, then moves.
  static Transform At(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    // The y axis is the turned x axis a quarter turn further on, each scaled by its own factor.
    // With position (10, 0), 90 degrees and scale (2, 1) the axes become (0, 2) and (-1, 0), so
    // the point (1, 0) maps to (10, 2).
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  // Leaves the origin out, as a direction or an offset must not be moved.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  /// Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    // The axes are directions, but the inner origin is a point and so takes the full map.
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  constexpr Transform Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A map that flattens the plane, such as one with a scale of 0, has no inverse; the identity
    // is returned instead.
    if (determinant == 0) return {};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above. For scale 2 and origin (10, 0) they are (0.5, 0) and (0,
    // 0.5), and the origin becomes (-5, 0), which takes (12, 0) back to (1, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  constexpr bool operator==(const Transform&) const = default;
};

}  // namespace dunmere
