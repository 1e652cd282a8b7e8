/*
 * Builds plain shapes with soft edges out of untextured triangles. A shape first becomes an
 * outline of points with outward normals, then `AddRings` copies that outline at several offsets
 * and joins the copies into bands. A band one pixel wide that fades to clear makes the edge
 * smooth. The pixel's size is read from the list's view, so the view must be in place before a
 * shape is added.
 */
#include "engine/draw/Shapes.h"

namespace dunmere {
namespace {

/// A point of an outline, and the way out from it.
struct Edge {
  Vec2 position;
  Vec2 normal;
};

/// A copy of an outline, pushed outwards.
struct Ring {
  float offset;
  Color atMin;
  Color atMax;
};

// One pixel in the shape's units, judged by the view's x axis alone: a view that doubles lengths
// gives 0.5. The floor avoids dividing by zero when the view is collapsed.
float PixelSize(const DrawList& list) { return 1 / std::max(list.view.xAxis.Length(), 1e-6f); }

std::vector<Edge> RoundedOutline(const DrawList& list, const Rect& rect, float radius) {
  radius = std::max(0.f, std::min({radius, rect.Width() / 2, rect.Height() / 2}));
  const Rect core = rect.Grown(-radius);
  const Vec2 centres[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
  // Arcs get more steps as they grow on screen: a radius of 16 pixels gives ceil(4 * 1.3) = 6
  // steps, so 7 points a corner and 28 in all.
  const int steps = std::clamp(CeilToInt(std::sqrt(radius / PixelSize(list)) * 1.3f), 2, 24);
  std::vector<Edge> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 normal = Vec2::FromAngle(90.f * (corner + static_cast<float>(step) / steps));
      outline.push_back({centres[corner] + normal * radius, normal});
    }
  }
  return outline;
}

/// Joins each ring to the next, and fills the first if asked.
void AddRings(DrawList& list, const std::vector<Edge>& outline, std::initializer_list<Ring> rings, bool isFilled,
              int order) {
  // Colour follows the height of the unpushed point, so its copies in all rings blend alike. The
  // outline must not be empty.
  const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](const Edge& edge) { return edge.position.y; });
  const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
  std::vector<Corner> corners;
  for (const Ring& ring : rings) {
    for (const auto& [position, normal] : outline) {
      corners.push_back(
          {position + normal * ring.offset, Lerp(ring.atMin, ring.atMax, (position.y - lowest.position.y) / height)});
    }
  }
  const int count = Count(outline);
  std::vector<int> indices;
  // A fan from point 0, which fills correctly only because the outlines are convex.
  for (int i = 2; isFilled && i < count; ++i) indices.insert(indices.end(), {0, i - 1, i});
  for (int inner = 0; inner + count < Count(corners); inner += count) {
    for (int i = 0; i < count; ++i) {
      const int a = inner + i;
      // Wraps round to close the band: with 4 points, i = 3 joins 3 and 0 to 4 and 7.
      const int b = inner + (i + 1) % count;
      indices.insert(indices.end(), {a, b, b + count, a, b + count, a + count});
    }
  }
  list.AddTriangles(nullptr, corners, indices, order);
}

void AddFilled(DrawList& list, const std::vector<Edge>& outline, Color atMin, Color atMax, int order) {
  // Half the fade lies inside the true edge and half outside, so the shape keeps its apparent
  // size.
  const float fringe = PixelSize(list) / 2;
  AddRings(list, outline, {{-fringe, atMin, atMax}, {fringe, atMin.Faded(0), atMax.Faded(0)}}, true, order);
}

}  // namespace

void AddConvex(DrawList& list, std::span<const Vec2> corners, Color color, int order) {
  const int count = Count(corners);
  if (count < 3) return;
  Vec2 centre;
  for (const Vec2 corner : corners) centre += corner / static_cast<float>(count);
  const auto outwards = [&](Vec2 from, Vec2 to) {
    const Vec2 normal = Vec2{to.y - from.y, from.x - to.x}.Normalized();
    return normal.Dot(from - centre) < 0 ? -normal : normal;
  };
  std::vector<Edge> outline;
  for (int i = 0; i < count; ++i) {
    const Vec2 before = outwards(corners[(i + count - 1) % count], corners[i]);
    const Vec2 after = outwards(corners[i], corners[(i + 1) % count]);
    // Lengthens the normal so that both sides move out by the full offset: a square corner gives
    // (1, 1) / 1. The floor caps its length at 2, where a sharp corner would otherwise grow a
    // spike.
    outline.push_back({corners[i], (before + after) / std::max(1 + before.Dot(after), 0.5f)});
  }
  AddFilled(list, outline, color, color, order);
}

void AddRoundedRect(DrawList& list, const Rect& rect, float radius, Color atMin, Color atMax, int order) {
  if (!rect.IsEmpty()) AddFilled(list, RoundedOutline(list, rect, radius), atMin, atMax, order);
}

void AddRoundedRim(DrawList& list, const Rect& rect, float radius, float width, Color inner, Color outer, int order) {
  const float fringe = PixelSize(list) / 2;
  AddRings(list, RoundedOutline(list, rect, radius),
           {{-fringe, inner.Faded(0), inner.Faded(0)},
            {fringe, inner, inner},
            {std::max(width - fringe, fringe), outer, outer},
            {width + fringe, outer.Faded(0), outer.Faded(0)}},
           false, order);
}

void AddCircle(DrawList& list, Vec2 centre, float radius, Color color, int order) {
  AddRoundedRect(list, Rect{centre, centre}.Grown(radius), radius, color, order);
}

void AddLine(DrawList& list, Vec2 from, Vec2 to, float width, Color color, int order) {
  if (from == to) return;
  const Vec2 side = Vec2{from.y - to.y, to.x - from.x}.Normalized() * (width / 2);
  AddConvex(list, std::array{from + side, to + side, to - side, from - side}, color, order);
}

}  // namespace dunmere
