#include "engine/physics/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Shape.h"

namespace dunmere {
namespace {

/// Enough to measure a piece of the curve within a few per cent.
constexpr int kMeasureSteps = 8;

/// The Hermite curve from `from` to `to`, leaving and arriving along the given tangents.
Vec2 Hermite(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return from * (2 * t3 - 3 * t2 + 1) + leaving * (t3 - 2 * t2 + t) + to * (3 * t2 - 2 * t3) + arriving * (t3 - t2);
}

}  // namespace

std::vector<Vec2> SampleSpline(std::span<const SplinePoint> points, float spacing) {
  std::vector<SplinePoint> kept;
  for (const SplinePoint& point : points) {
    if (kept.empty() || (point.position - kept.back().position).Length() >= kWeldDistance) kept.push_back(point);
  }
  std::vector<Vec2> line;
  if (kept.empty()) return line;
  line.push_back(kept.front().position);
  spacing = std::max(spacing, kWeldDistance);

  // A smooth point's tangent has its neighbours' direction, and on each side the length of that side's piece, so that
  // a short piece beside a long one does not overshoot and fold back on itself.
  // The tangent at `at` for its piece of the curve on the side of `other`, pointing along the curve.
  const auto tangent = [&](std::size_t at, std::size_t other) {
    const Vec2 piece = at < other ? kept[other].position - kept[at].position : kept[at].position - kept[other].position;
    if (!kept[at].isSmooth || at == 0 || at + 1 == kept.size()) return piece;
    return (kept[at + 1].position - kept[at - 1].position).Normalized() * piece.Length();
  };
  for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
    const Vec2 from = kept[i].position;
    const Vec2 to = kept[i + 1].position;
    const Vec2 leaving = tangent(i, i + 1);
    const Vec2 arriving = tangent(i + 1, i);
    float length = 0;
    for (int step = 1; step <= kMeasureSteps; ++step) {
      const float t = static_cast<float>(step) / kMeasureSteps;
      length +=
          (Hermite(from, leaving, to, arriving, t) - Hermite(from, leaving, to, arriving, t - 1.f / kMeasureSteps))
              .Length();
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    for (int piece = 1; piece < pieces; ++piece) {
      const Vec2 sample = Hermite(from, leaving, to, arriving, static_cast<float>(piece) / pieces);
      if ((sample - line.back()).Length() >= kWeldDistance && (to - sample).Length() >= kWeldDistance) {
        line.push_back(sample);
      }
    }
    line.push_back(to);
  }
  return line;
}

}  // namespace dunmere
