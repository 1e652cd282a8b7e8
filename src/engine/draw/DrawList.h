#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Color.h"
#include "engine/draw/Damage.h"
#include "engine/draw/Sprite.h"

namespace dunmere {

enum class Blend { Normal, Add };

/// A corner of a triangle as it is given to a `DrawList`.
struct Corner {
  Vec2 position;
  Color color;
  Vec2 source;  ///< Pixels on the texture.
};

/// What one frame shows. Higher orders lie on top; within one order, what was added later.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 source;

    bool operator==(const Vertex&) const = default;
  };

  /// Triangles that one draw call can show. With no texture they are plain colour.
  struct Batch {
    Texture* texture;
    Rect clip;
    Rect bounds;
    std::vector<int> indices;
    /// Covers what lies under it: it needs no blending.
    bool isOpaque = false;
    /// Shows its picture so much smaller than its pixels that it needs the smaller copies of a mipmapped texture.
    bool isShrunk = false;
  };

  explicit DrawList(Vec2 screenSize) : clip{{}, screenSize}, screenSize_(screenSize) {}

  /// From the caller's coordinates to pixels.
  Transform view;
  /// Nothing is drawn outside these pixels.
  Rect clip;
  /// Multiplies every colour that is added.
  Color tint = kWhite;

  /// Starts a new frame, and keeps the memory: getting it anew would cost more than filling it.
  void Reset(Vec2 screenSize);

  /// A negative scale in `place` mirrors the sprite.
  void Add(const Sprite& sprite, const Transform& place, Color color = kWhite, int order = 0,
           Blend blend = Blend::Normal);
  void AddRect(const Rect& rect, Color color, int order = 0) { AddGradient(rect, color, color, order); }
  /// From `atMin` at the rectangle's lowest y to `atMax` at its highest.
  void AddGradient(const Rect& rect, Color atMin, Color atMax, int order = 0);
  void AddQuad(Texture* texture, const std::array<Corner, 4>& corners, int order = 0, Blend blend = Blend::Normal);
  /// `isOpaquePicture` when every pixel of the texture that the triangles show is opaque.
  void AddTriangles(Texture* texture, std::span<const Corner> corners, std::span<const int> indices, int order = 0,
                    Blend blend = Blend::Normal, bool isOpaquePicture = false);

  /// Adds a whole list, with its own orders settled, as if it were one shape. `place` maps pixels to pixels.
  void Append(const DrawList& other, const Transform& place = {}, float opacity = 1, int order = 0);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  /// The pixels that anything added covers, within the clip.
  Rect Bounds() const;
  /// Those of each shape.
  std::vector<Rect> ShapeBounds() const;
  /// Whether both would draw the same pixels, shape for shape.
  bool IsSameAs(const DrawList& other) const;
  /// Puts the shapes that `last` had too, alike and in the same place of the order, in `same`, and the others in
  /// `changed`, with their orders settled. False, and both left empty, unless the lists have as many shapes and
  /// drawing `changed` over `same` gives the same picture: nothing that stayed lies over what changed. The shapes
  /// that `apart` marks, in the order drawn, go to `changed` whether they changed or not; `differs` gets those that
  /// changed.
  bool Split(const DrawList& last, DrawList& same, DrawList& changed, const std::vector<bool>& apart = {},
             std::vector<bool>* differs = nullptr) const;
  int ShapeCount() const { return Count(shapes_); }
  Vec2 ScreenSize() const { return screenSize_; }
  /// Each shape's, in the order that they are drawn, with its texture's present revision, except for a texture that the
  /// screen draws, which tells itself what changed in such a texture: what `ChangedAreas` compares.
  std::vector<Footprint> Footprints() const;
  /// As few draw calls as give the same picture: a shape joins an earlier batch if nothing between overlaps it.
  std::vector<Batch> Batches() const;

 private:
  struct Shape {
    int order;
    Texture* texture;
    Rect clip;
    Rect bounds;
    int firstIndex;
    int indexCount;
    bool isOpaque;
    /// Its area on the screen over its area on the texture.
    float shrink;

    bool operator==(const Shape&) const = default;
  };

  std::vector<const Shape*> SortedShapes() const;
  /// Whether `shape` of this list and `other` of `last` draw the same pixels.
  bool IsSameShape(const Shape& shape, const DrawList& last, const Shape& other) const;
  /// Adds `shape` of `from` at order 0, as it is.
  void Copy(const DrawList& from, const Shape& shape);

  Vec2 screenSize_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Shape> shapes_;
};

}  // namespace dunmere
