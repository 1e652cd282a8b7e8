#include "online/ride/RideRoad.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Math.h"
#include "engine/Engine.h"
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
/// A darker layer of the soil that follows the road down in the earth: how deep its top lies, and how thick it is.
constexpr float kLayerDepth = 1.1f;
constexpr float kLayerThickness = 0.45f;
constexpr Color kLayer = Color::Hex(0x3f3223);
/// What lies buried: one piece in each stretch this long, at a depth and of a kind that the stretch decides.
constexpr float kBuriedSpacing = 1.6f;
constexpr Color kBuriedShade = Color::Hex(0xd0c8bc);
constexpr std::array<std::string_view, 5> kBuried = {"ride/ground/stone1", "ride/ground/stone2", "ride/ground/stone1",
                                                     "ride/ground/bricks", "ride/ground/root"};

/// The same number for the same stretch, every time: what lies in the earth stays where it is as the car passes.
std::uint32_t Scrambled(int stretch) {
  std::uint32_t x = static_cast<std::uint32_t>(stretch) * 2654435761u;
  x ^= x >> 15;
  x *= 2246822519u;
  return x ^ (x >> 13);
}

std::vector<Vec2> Sampled(const std::vector<RoadPoint>& points) {
  std::vector<SplinePoint> spline;
  for (const RoadPoint& point : points) spline.push_back({point.position, point.isSmooth});
  return SampleSpline(spline, kSpacing);
}

}  // namespace

RideRoad::RideRoad(World& world, const std::vector<RoadPoint>& points)
    : Object(world),
      curve_(Sampled(points)),
      buried_([&world] {
        std::vector<const Sprite*> sprites;
        for (const std::string_view name : kBuried) sprites.push_back(&world.engine.atlases.Get(name));
        return sprites;
      }()),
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
  std::vector<Corner> layer;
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
    layer.push_back({{at.x, at.y - kLayerDepth}, kLayer});
    layer.push_back({{at.x, at.y - kLayerDepth - kLayerThickness}, kLayer.Faded(0)});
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
  list.AddTriangles(nullptr, layer, indices, kRoadOrder);
  DrawBuried(list, view);
  list.AddTriangles(nullptr, edge, indices, kRoadOrder);
  list.AddTriangles(nullptr, rim, indices, kRoadOrder);
}

void RideRoad::DrawBuried(DrawList& list, const Rect& view) const {
  const int first = FloorToInt(view.min.x / kBuriedSpacing) - 1;
  const int last = CeilToInt(view.max.x / kBuriedSpacing) + 1;
  for (int stretch = first; stretch <= last; ++stretch) {
    const std::uint32_t dice = Scrambled(stretch);
    const float x = (static_cast<float>(stretch) + static_cast<float>(dice % 100) / 100) * kBuriedSpacing;
    const float depth = 0.5f + static_cast<float>((dice >> 8) % 100) / 100 * 1.8f;
    const float spin = static_cast<float>((dice >> 16) % 60) - 30;
    const Sprite& sprite = *buried_[(dice >> 24) % buried_.size()];
    const float size = 0.5f + static_cast<float>((dice >> 4) % 40) / 100;
    list.Add(sprite, Transform::At({x, HeightAt(x) - depth}, spin, {size, size}), kBuriedShade, kRoadOrder);
  }
}

RideWall::RideWall(World& world)
    : Object(world), body_(*this, {.layer = kRoadLayer, .size = {0.4f, 30}, .offset = {0, 5}}) {}

}  // namespace dunmere
