#include "online/ride/RideRoad.h"

#include <algorithm>

#include "core/Math.h"
#include "engine/draw/DrawList.h"
#include "engine/physics/Spline.h"
#include "engine/world/World.h"
#include "online/ride/RideLayers.h"

namespace dunmere {
namespace {

constexpr float kSpacing = 0.25f;
constexpr float kEarthBottom = -12;
/// How thick a point's height makes the edge, in world units.
constexpr float kEdgePerHeight = 0.22f;
constexpr Color kEdgeTop = Color::Hex(0x8e7a56);
constexpr Color kEdgeBottom = Color::Hex(0x6b5a3e);
constexpr Color kEarthTop = Color::Hex(0x4f3f2b);
constexpr Color kEarthDeep = Color::Hex(0x2a2219);
constexpr Color kRim = Color::Hex(0x3a3024);
constexpr float kRimWidth = 0.05f;

std::vector<Vec2> Sampled(const std::vector<RoadPoint>& points) {
  std::vector<SplinePoint> spline;
  for (const RoadPoint& point : points) spline.push_back({point.position, point.isSmooth});
  return SampleSpline(spline, kSpacing);
}

}  // namespace

RideRoad::RideRoad(World& world, const std::vector<RoadPoint>& points)
    : Object(world),
      curve_(Sampled(points)),
      body_(*this, {.layer = kRoadLayer, .friction = 0.9f}, {Shape::Chain(curve_)}) {
  // Each piece of the curve takes the thickness of the nearest point to its left.
  size_t point = 0;
  for (const Vec2 at : curve_) {
    while (point + 1 < points.size() && points[point + 1].position.x <= at.x) ++point;
    edge_.push_back(kEdgePerHeight * points[point].height);
  }
}

float RideRoad::HeightAt(float x) const {
  const auto after = std::ranges::lower_bound(curve_, x, {}, &Vec2::x);
  if (after == curve_.begin()) return curve_.front().y;
  if (after == curve_.end()) return curve_.back().y;
  const Vec2 a = *(after - 1);
  const Vec2 b = *after;
  return b.x == a.x ? b.y : Lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
}

void RideRoad::OnDraw(DrawList& list) const {
  const Rect view = world.camera.Visible();
  const auto first = std::ranges::lower_bound(curve_, view.min.x - 1, {}, &Vec2::x);
  const auto last = std::ranges::upper_bound(curve_, view.max.x + 1, {}, &Vec2::x);
  if (first == curve_.end() || last - first < 2) return;
  const size_t from = first == curve_.begin() ? 0 : static_cast<size_t>(first - curve_.begin() - 1);
  const size_t to = std::min(curve_.size(), static_cast<size_t>(last - curve_.begin() + 1));

  // The earth down from the curve, the edge strip inside it and a dark rim on top, each a strip of quads.
  std::vector<Corner> earth;
  std::vector<Corner> edge;
  std::vector<Corner> rim;
  for (size_t i = from; i < to; ++i) {
    const Vec2 at = curve_[i];
    const Vec2 before = curve_[i == 0 ? 0 : i - 1];
    const Vec2 after = curve_[std::min(i + 1, curve_.size() - 1)];
    Vec2 along = after - before;
    const float length = along.Length();
    along = length > 0 ? along / length : Vec2{1, 0};
    const Vec2 down{along.y, -along.x};
    earth.push_back({at, kEarthTop});
    earth.push_back({{at.x, kEarthBottom}, kEarthDeep});
    edge.push_back({at, kEdgeTop});
    edge.push_back({at + down * edge_[i], kEdgeBottom});
    rim.push_back({at - down * kRimWidth, kRim});
    rim.push_back({at + down * kRimWidth, kRim});
  }
  std::vector<int> indices;
  for (int i = 0; i + 3 < static_cast<int>(earth.size()); i += 2) {
    indices.insert(indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
  list.AddTriangles(nullptr, earth, indices, kRoadOrder);
  list.AddTriangles(nullptr, edge, indices, kRoadOrder);
  list.AddTriangles(nullptr, rim, indices, kRoadOrder);
}

RideWall::RideWall(World& world)
    : Object(world), body_(*this, {.layer = kRoadLayer, .size = {0.4f, 30}, .offset = {0, 5}}) {}

}  // namespace dunmere
