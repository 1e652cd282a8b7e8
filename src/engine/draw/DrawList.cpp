#include "engine/draw/DrawList.h"

namespace dunmere {
namespace {

constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};

/// How many batches back a shape looks for one with its texture.
constexpr int kBatchLookBack = 12;

/// With premultiplied colours, light that covers nothing is added: both blends share one draw call.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
  const float opacity = Clamp01(color.a) * 255;
  const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * opacity + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

void DrawList::Reset(Vec2 screenSize) {
  view = {};
  clip = {{}, screenSize};
  tint = kWhite;
  vertices_.clear();
  indices_.clear();
  shapes_.clear();
}

void DrawList::Add(const Sprite& sprite, const Transform& place, Color color, int order, Blend blend) {
  if (color.a <= 0) return;
  const auto& [low, high] = sprite.quad;
  const auto& [topLeft, bottomRight] = sprite.source;
  AddQuad(sprite.page,
          {{{place * Vec2{low.x, high.y}, color, topLeft},
            {place * high, color, {bottomRight.x, topLeft.y}},
            {place * Vec2{high.x, low.y}, color, bottomRight},
            {place * low, color, {topLeft.x, bottomRight.y}}}},
          order, blend);
}

void DrawList::AddGradient(const Rect& rect, Color atMin, Color atMax, int order) {
  AddQuad(
      nullptr,
      {{{rect.min, atMin}, {{rect.max.x, rect.min.y}, atMin}, {rect.max, atMax}, {{rect.min.x, rect.max.y}, atMax}}},
      order);
}

void DrawList::AddQuad(Texture* texture, const std::array<Corner, 4>& corners, int order, Blend blend) {
  AddTriangles(texture, corners, kQuadIndices, order, blend);
}

void DrawList::AddTriangles(Texture* texture, std::span<const Corner> corners, std::span<const int> indices, int order,
                            Blend blend) {
  if (corners.empty()) return;
  const int first = Count(vertices_);
  Rect bounds{view * corners[0].position, view * corners[0].position};
  Color lastColor = corners[0].color;
  auto bytes = Premultiplied(lastColor * tint, blend);
  for (const Corner& corner : corners) {
    if (corner.color != lastColor) bytes = Premultiplied((lastColor = corner.color) * tint, blend);
    const Vec2 pixel = view * corner.position;
    vertices_.push_back({pixel, bytes, corner.source});
    bounds = Union(bounds, {pixel, pixel});
  }
  if (!bounds.Overlaps(clip)) {
    vertices_.resize(first);
    return;
  }
  shapes_.push_back({order, texture, clip, bounds.Intersection(clip), Count(indices_), Count(indices)});
  for (const int index : indices) indices_.push_back(first + index);
}

void DrawList::Append(const DrawList& other, const Transform& place, float opacity, int order) {
  const int first = Count(vertices_);
  for (Vertex vertex : other.vertices_) {
    vertex.position = place * vertex.position;
    for (std::uint8_t& channel : vertex.color) channel = static_cast<std::uint8_t>(channel * Clamp01(opacity));
    vertices_.push_back(vertex);
  }
  const auto placed = [&](const Rect& rect) { return Rect{place * rect.min, place * rect.max}; };
  for (const Shape* shape : other.SortedShapes()) {
    const Rect shapeClip = shape->clip == clip ? clip : placed(shape->clip).Intersection(clip);
    shapes_.push_back({order, shape->texture, shapeClip, placed(shape->bounds), Count(indices_), shape->indexCount});
    for (int i = 0; i < shape->indexCount; ++i) indices_.push_back(first + other.indices_[shape->firstIndex + i]);
  }
}

std::vector<const DrawList::Shape*> DrawList::SortedShapes() const {
  std::vector<const Shape*> sorted;
  sorted.reserve(shapes_.size());
  for (const Shape& shape : shapes_) sorted.push_back(&shape);
  std::ranges::stable_sort(sorted, {}, &Shape::order);
  return sorted;
}

std::vector<DrawList::Batch> DrawList::Batches() const {
  std::vector<Batch> batches;
  for (const Shape* shape : SortedShapes()) {
    Batch* home = nullptr;
    for (int i = Count(batches) - 1; i >= std::max(0, Count(batches) - kBatchLookBack) && !home; --i) {
      if (batches[i].texture == shape->texture && batches[i].clip == shape->clip) {
        home = &batches[i];
      } else if (batches[i].bounds.Overlaps(shape->bounds)) {
        break;
      }
    }
    if (!home) home = &batches.emplace_back(Batch{shape->texture, shape->clip, shape->bounds});
    home->bounds = Union(home->bounds, shape->bounds);
    const auto begin = indices_.begin() + shape->firstIndex;
    home->indices.insert(home->indices.end(), begin, begin + shape->indexCount);
  }
  return batches;
}

}  // namespace dunmere
