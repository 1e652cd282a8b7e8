/*
 * Gathers what a frame shows as triangles and turns them into draw calls. Sprites, gradients and
 * quads all end in AddTriangles, which works in the view, tint and clip of that moment, so these
 * must be set before adding. A shape holds a range of indices_, which in turn point into
 * vertices_, so the three arrays grow and are emptied together. Nothing is sorted while adding:
 * Append, Split, Footprints and Batches each ask SortedShapes for the order of drawing.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/draw/Texture.h"

namespace dunmere {
namespace {

constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};

/// How many batches back a shape looks for one with its texture.
constexpr int kBatchLookBack = 12;

/// The screen's filter picks a smaller copy of a picture only below about this scale (with its bias, at a level of
/// detail of 0.85); above it, plain bilinear filtering gives the same pixels for less work.
constexpr float kSmallerCopyBelow = 0.55f;

/// An outline with more is drawn as its rectangle.
constexpr int kMostOutlineCorners = 8;

// By the cross product. It is not halved, because AddTriangles only uses the ratio of two such
// areas.
float TwiceArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }

/// With premultiplied colours, light that covers nothing is added: both blends share one draw call.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
  const float opacity = Clamp01(color.a) * 255;
  // Clamping keeps the result within a byte, and 0.5 rounds it: white at alpha 0.5 gives 127.5 +
  // 0.5, so 128 in all four channels, or 0 in the last with Blend::Add.
  const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * opacity + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Add ? 0 : 1)};
}

/// Folds `value` into a 64-bit digest.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  // The old digest is worked in shifted, so the same values in another order give another result.
  // For one digest, two different values never give the same result, as each step can be undone.
  digest ^= value + 0x9e3779b97f4a7c15 + (digest << 6) + (digest >> 2);
  digest *= 0xbf58476d1ce4e5b9;
  return digest ^ (digest >> 31);
}

std::uint64_t Mix(std::uint64_t digest, float a, float b) {
  return Mix(digest, std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32 | std::bit_cast<std::uint32_t>(b));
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
  screenSize_ = screenSize;
  vertices_.clear();
  indices_.clear();
  shapes_.clear();
}

void DrawList::Add(const Sprite& sprite, const Transform& place, Color color, int order, Blend blend) {
  if (color.a <= 0) return;
  const auto& [low, high] = sprite.quad;
  const auto& [topLeft, bottomRight] = sprite.source;
  // The outline holds the picture with a pixel to spare, which the smaller copies of a page would blur past.
  const Transform toScreen = view * place;
  const Vec2 sourceSize = sprite.source.Size();
  const int outlineCorners = Count(sprite.outline);
  // Compares the size on the screen with the size on the page, for each axis: a picture 100 pixels
  // wide and high takes its outline only if it is shown at least 55 pixels wide and high.
  if (outlineCorners >= 3 && outlineCorners <= kMostOutlineCorners &&
      toScreen.xAxis.Length() * sprite.quad.Width() >= kSmallerCopyBelow * sourceSize.x &&
      toScreen.yAxis.Length() * sprite.quad.Height() >= kSmallerCopyBelow * sourceSize.y) {
    std::array<Corner, kMostOutlineCorners> corners;
    std::array<int, 3 * (kMostOutlineCorners - 2)> fan;
    for (int i = 0; i < outlineCorners; ++i) {
      const Vec2 pixel = sprite.outline[i];
      // The outline counts pixels down from the top, while the quad's y grows upwards: with a
      // source 100 high and a quad from y 0 to 2, pixel 25 lies at 2 - 0.5 = 1.5.
      const Vec2 at{low.x + pixel.x / sourceSize.x * sprite.quad.Width(),
                    high.y - pixel.y / sourceSize.y * sprite.quad.Height()};
      // Placed without the view, which AddTriangles applies itself; toScreen serves only to judge
      // the size.
      corners[i] = {place * at, color, topLeft + pixel};
      // A fan around corner 0, which fills a convex outline: the third corner adds 0, 1, 2 and the
      // fourth 0, 2, 3, so n corners make n - 2 triangles.
      if (i >= 2) std::ranges::copy(std::array{0, i - 1, i}, &fan[3 * (i - 2)]);
    }
    AddTriangles(sprite.page, std::span(corners).first(outlineCorners), std::span(fan).first(3 * (outlineCorners - 2)),
                 order, blend, sprite.isOpaque);
    return;
  }
  const std::array<Corner, 4> corners{{{place * Vec2{low.x, high.y}, color, topLeft},
                                       {place * high, color, {bottomRight.x, topLeft.y}},
                                       {place * Vec2{high.x, low.y}, color, bottomRight},
                                       {place * low, color, {topLeft.x, bottomRight.y}}}};
  AddTriangles(sprite.page, corners, kQuadIndices, order, blend, sprite.isOpaque);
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
                            Blend blend, bool isOpaquePicture) {
  if (corners.empty()) return;
  const int first = Count(vertices_);
  // Starts at a corner rather than empty, or the bounds would always reach to the origin.
  Rect bounds{view * corners[0].position, view * corners[0].position};
  Color lastColor = corners[0].color;
  auto bytes = Premultiplied(lastColor * tint, blend);
  bool isOpaque = !texture || isOpaquePicture;
  for (const Corner& corner : corners) {
    if (corner.color != lastColor) bytes = Premultiplied((lastColor = corner.color) * tint, blend);
    const Vec2 pixel = view * corner.position;
    vertices_.push_back({pixel, bytes, corner.source});
    bounds = Union(bounds, {pixel, pixel});
    // Judged by the finished byte, so the tint counts too. Blend::Add leaves 0 there and is never
    // opaque.
    isOpaque = isOpaque && bytes[3] == 255;
  }
  if (!bounds.Overlaps(clip)) {
    // Takes back the corners just added. No index or shape refers to them yet, which is why those
    // are added only after this test.
    vertices_.resize(first);
    return;
  }
  // The first triangle stands for all: a sprite is mapped by one transform, and a mesh nearly so.
  float shrink = 1;
  if (texture && indices.size() >= 3) {
    const Corner& a = corners[indices[0]];
    const Corner& b = corners[indices[1]];
    const Corner& c = corners[indices[2]];
    const float onTexture = TwiceArea(a.source, b.source, c.source);
    const Vertex* placed = &vertices_[first];
    const float onScreen =
        TwiceArea(placed[indices[0]].position, placed[indices[1]].position, placed[indices[2]].position);
    // Stays 1 where the triangle has no area on the texture, which would divide by zero. A 200 by
    // 100 picture shown at 100 by 50 gives 5000 / 20000 = 0.25.
    if (onTexture > 0) shrink = onScreen / onTexture;
  }
  // Must come before the indices are added, as their count is now the place where this shape's
  // begin.
  shapes_.push_back(
      {order, texture, clip, bounds.Intersection(clip), Count(indices_), Count(indices), isOpaque, shrink});
  for (const int index : indices) indices_.push_back(first + index);
}

void DrawList::Append(const DrawList& other, const Transform& place, float opacity, int order) {
  const int first = Count(vertices_);
  for (Vertex vertex : other.vertices_) {
    vertex.position = place * vertex.position;
    // The colours are premultiplied, so opacity scales all four channels alike. It rounds down:
    // 255 at half opacity becomes 127.
    for (std::uint8_t& channel : vertex.color) channel = static_cast<std::uint8_t>(channel * Clamp01(opacity));
    vertices_.push_back(vertex);
  }
  // Two opposite corners are enough only while `place` moves and scales without turning or
  // mirroring.
  const auto placed = [&](const Rect& rect) { return Rect{place * rect.min, place * rect.max}; };
  for (const Shape* shape : other.SortedShapes()) {
    // A clip that equals this list's own is not placed: moved by 10 pixels, a clip from 0 to 800
    // would shrink to 10 to 800 and cut the picture at an edge that should not move.
    const Rect shapeClip = shape->clip == clip ? clip : placed(shape->clip).Intersection(clip);
    const float area = std::abs(place.xAxis.x * place.yAxis.y - place.xAxis.y * place.yAxis.x);
    shapes_.push_back({order, shape->texture, shapeClip, placed(shape->bounds), Count(indices_), shape->indexCount,
                       shape->isOpaque && opacity >= 1, shape->shrink * area});
    for (int i = 0; i < shape->indexCount; ++i) indices_.push_back(first + other.indices_[shape->firstIndex + i]);
  }
}

std::vector<const DrawList::Shape*> DrawList::SortedShapes() const {
  std::vector<const Shape*> sorted;
  sorted.reserve(shapes_.size());
  for (const Shape& shape : shapes_) sorted.push_back(&shape);
  // Must be stable, since what was added later lies on top within one order. The pointers hold
  // only until a shape is added.
  std::ranges::stable_sort(sorted, {}, &Shape::order);
  return sorted;
}

Rect DrawList::Bounds() const {
  if (shapes_.empty()) return {};
  Rect bounds = shapes_[0].bounds;
  for (const Shape& shape : shapes_) bounds = Union(bounds, shape.bounds);
  return bounds;
}

// In the order that the shapes were added, unlike Footprints, which follows the order of drawing.
std::vector<Rect> DrawList::ShapeBounds() const {
  std::vector<Rect> all;
  all.reserve(shapes_.size());
  for (const Shape& shape : shapes_) all.push_back(shape.bounds);
  return all;
}

bool DrawList::IsSameAs(const DrawList& other) const {
  return screenSize_ == other.screenSize_ && shapes_ == other.shapes_ && indices_ == other.indices_ &&
         vertices_ == other.vertices_;
}

bool DrawList::Split(const DrawList& last, DrawList& same, DrawList& changed, const std::vector<bool>& apart,
                     std::vector<bool>* differs) const {
  // Emptied before anything is read, so neither part may be this list or `last`.
  for (DrawList* part : {&same, &changed}) part->Reset(screenSize_);
  if (screenSize_ != last.screenSize_ || shapes_.size() != last.shapes_.size()) return false;
  const std::vector<const Shape*> shapes = SortedShapes();
  const std::vector<const Shape*> lastShapes = last.SortedShapes();
  std::vector<bool> isSame(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) isSame[i] = IsSameShape(*shapes[i], last, *lastShapes[i]);
  // Filled before `apart` is considered and before the test for overlaps, so the caller learns
  // what changed even when that test fails. It is left untouched when the lists could not be
  // paired at all.
  if (differs) {
    differs->resize(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) (*differs)[i] = !isSame[i];
  }
  for (std::size_t i = 0; i < apart.size() && i < shapes.size(); ++i) isSame[i] = isSame[i] && !apart[i];
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (isSame[i]) continue;
    // `changed` is drawn over all of `same`, so a shape that stayed above one that changed would
    // end up beneath it. Where the two do not overlap, that makes no difference.
    for (std::size_t above = i + 1; above < shapes.size(); ++above) {
      if (isSame[above] && shapes[above]->bounds.Overlaps(shapes[i]->bounds)) return false;
    }
  }
  // Copy gives each shape order 0, so copying in sorted order is what keeps them stacked as they
  // were.
  for (std::size_t i = 0; i < shapes.size(); ++i) (isSame[i] ? same : changed).Copy(*this, *shapes[i]);
  return true;
}

bool DrawList::IsSameShape(const Shape& shape, const DrawList& last, const Shape& other) const {
  // Leaves out firstIndex, which shifts when an earlier shape gets more or fewer indices. The
  // equal indexCount also keeps the loop below within the other shape's indices.
  const auto alike = [](const Shape& a, const Shape& b) {
    return a.order == b.order && a.texture == b.texture && a.clip == b.clip && a.bounds == b.bounds &&
           a.indexCount == b.indexCount && a.isOpaque == b.isOpaque && a.shrink == b.shrink;
  };
  if (!alike(shape, other)) return false;
  for (int i = 0; i < shape.indexCount; ++i) {
    if (vertices_[indices_[shape.firstIndex + i]] != last.vertices_[last.indices_[other.firstIndex + i]]) return false;
  }
  return true;
}

void DrawList::Copy(const DrawList& from, const Shape& shape) {
  // With no indices there is no lowest or highest to read below.
  if (shape.indexCount == 0) return;
  const auto begin = from.indices_.begin() + shape.firstIndex;
  const auto [low, high] = std::minmax_element(begin, begin + shape.indexCount);
  // Taken before the vertices are added. If the shape uses vertices 8 to 11 and this list has 4,
  // the offset is -4 and index 8 becomes 4.
  const int offset = Count(vertices_) - *low;
  vertices_.insert(vertices_.end(), from.vertices_.begin() + *low, from.vertices_.begin() + *high + 1);
  shapes_.push_back(
      {0, shape.texture, shape.clip, shape.bounds, Count(indices_), shape.indexCount, shape.isOpaque, shape.shrink});
  for (auto index = begin; index != begin + shape.indexCount; ++index) indices_.push_back(*index + offset);
}

std::vector<Footprint> DrawList::Footprints() const {
  std::vector<Footprint> footprints;
  footprints.reserve(shapes_.size());
  for (const Shape* shape : SortedShapes()) {
    // A pixel to spare against the rasteriser's rounding.
    const Rect covered = shape->bounds.Intersection(shape->clip);
    // Append does not cut bounds to the clip, so a shape may show nothing. It is skipped, and
    // there can be fewer footprints than shapes.
    if (covered.IsEmpty()) continue;
    const Rect area{{std::floor(covered.min.x) - 1, std::floor(covered.min.y) - 1},
                    {std::ceil(covered.max.x) + 1, std::ceil(covered.max.y) + 1}};
    // The screen tells what changed in a texture that it draws.
    const Texture* texture = shape->texture;
    std::uint64_t print = Mix(texture ? texture->Id() : 0,
                              texture && !texture->Drawing() ? static_cast<std::uint64_t>(texture->Revision()) : 0);
    print = Mix(Mix(print, shape->clip.min.x, shape->clip.min.y), shape->clip.max.x, shape->clip.max.y);
    // Only the side of the threshold counts, as in Batches. It is squared because shrink compares
    // areas: 0.55 * 0.55 = 0.3025.
    print = Mix(print, (shape->isOpaque ? 1 : 0) | (shape->shrink < kSmallerCopyBelow * kSmallerCopyBelow ? 2 : 0));
    for (int i = 0; i < shape->indexCount; ++i) {
      const Vertex& vertex = vertices_[indices_[shape->firstIndex + i]];
      // Reads the corners through the indices but leaves the index values out, so the digest does
      // not depend on where the shape lies in the arrays.
      print = Mix(Mix(print, vertex.position.x, vertex.position.y), vertex.source.x, vertex.source.y);
      print = Mix(print, std::bit_cast<std::uint32_t>(vertex.color));
    }
    footprints.push_back({area, print});
  }
  return footprints;
}

std::vector<DrawList::Batch> DrawList::Batches() const {
  std::vector<Batch> batches;
  for (const Shape* shape : SortedShapes()) {
    const bool isShrunk = shape->shrink < kSmallerCopyBelow * kSmallerCopyBelow;
    // A picture shares a draw call whatever its opacity and size, which then suit the most demanding of them; plain
    // colour is cheap enough to keep what needs no blending apart.
    const auto joins = [&](const Batch& batch) {
      return batch.texture == shape->texture && batch.clip == shape->clip &&
             (shape->texture || batch.isOpaque == shape->isOpaque);
    };
    Batch* home = nullptr;
    // From the newest batch back. Joining one draws the shape before all later batches, so the
    // search ends at the first that overlaps it and cannot take it.
    for (int i = Count(batches) - 1; i >= std::max(0, Count(batches) - kBatchLookBack) && !home; --i) {
      // Tested before the overlap: a batch that can take the shape may lie under it, as the
      // shape's indices go at its end and are drawn last.
      if (joins(batches[i])) {
        home = &batches[i];
      } else if (batches[i].bounds.Overlaps(shape->bounds)) {
        break;
      }
    }
    if (!home) {
      home = &batches.emplace_back(Batch{shape->texture, shape->clip, shape->bounds, {}, shape->isOpaque, isShrunk});
    }
    home->isOpaque = home->isOpaque && shape->isOpaque;
    home->isShrunk = home->isShrunk || isShrunk;
    // The bounds also take in gaps between shapes, so a later shape may be kept from joining
    // without need, but never joins wrongly.
    home->bounds = Union(home->bounds, shape->bounds);
    const auto begin = indices_.begin() + shape->firstIndex;
    home->indices.insert(home->indices.end(), begin, begin + shape->indexCount);
  }
  return batches;
}

}  // namespace dunmere
