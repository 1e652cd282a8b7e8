#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Geometry.h"

namespace dunmere {

/// What one shape of a picture covers, in whole pixels, and a digest of all that decides its pixels: its corners,
/// colours, texture (and the texture's revision), clip and blending. Two shapes with the same footprint draw the same.
struct Footprint {
  Rect area;
  std::uint64_t print = 0;

  bool operator==(const Footprint&) const = default;
};

/// Where two pictures, given as their shapes' footprints in the order that they are drawn, may differ: the areas of
/// the shapes that are not in both. Shapes that both have are paired in order, so a shape that moves among the others
/// counts as changed.
std::vector<Rect> ChangedAreas(std::span<const Footprint> last, std::span<const Footprint> now);

/// The part of the screen that must be drawn again, as a few rectangles of whole pixels. Each rectangle costs a draw
/// call for each picture that it crosses, so small areas near each other are drawn as one, and an area that is most
/// of the screen as the whole screen.
class Damage {
 public:
  explicit Damage(Vec2 screenSize);

  void Add(const Rect& area);
  void AddAll(std::span<const Rect> areas);
  void AddWhole();

  bool IsEmpty() const { return areas_.empty(); }
  /// The rectangles to draw again, which cover everything added: none, when nothing was.
  std::vector<Rect> Rectangles() const;
  Rect Screen() const { return {{}, size_}; }

  /// What drawing a rectangle costs beyond its pixels, as so many pixels: the draw calls that it adds.
  static constexpr float kCostOfARectangle = 8000;
  /// More than this, and the damage is joined until there are no more.
  static constexpr int kMostRectangles = 12;
  /// A damage that covers more of the screen than this is drawn as the whole screen.
  static constexpr float kWholeShare = 0.6f;

 private:
  Vec2 size_;
  std::vector<Rect> areas_;
};

}  // namespace dunmere
