#pragma once

#include "engine/draw/Layer.h"
#include "scenery/SkyColors.h"
#include "scenery/Strip.h"

namespace dunmere {

/// The height of the road's surface.
inline constexpr float kRoadY = -4.45f;

/// The dead city, the woods before it, the road and the weeds in front.
class Landscape {
 public:
  explicit Landscape(Atlases& atlases);

  void Draw(DrawList& list, const Rect& view, const SkyColors& colors, float seconds, const Depth& depth = {}) const;
  /// Both halves of `Draw`: what lies behind everything on the road, and the weeds that stand in front of it.
  void DrawBehind(DrawList& list, const Rect& view, const SkyColors& colors, float seconds, const Depth& depth) const;
  void DrawInFront(DrawList& list, const Rect& view, const SkyColors& colors, const Depth& depth) const;

 private:
  void DrawHaze(DrawList& list, const Rect& view, float height, Color color) const;
  void DrawSmoke(DrawList& list, const Rect& view, const SkyColors& colors, float seconds) const;

  const Sprite& puff_;
  Strip farCity_;
  Strip city_;
  Strip woods_;
  Strip hills_;
  Strip fog_;
  Strip verge_;
  Strip road_;
  Strip grass_;
  Strip foreground_;
  /// What stands still while the camera does: from the far city to the hills, and the road with its verge.
  mutable Layer distance_;
  mutable Layer roadside_;
};

}  // namespace dunmere
