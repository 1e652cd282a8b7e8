#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/Atlases.h"
#include "engine/draw/DrawList.h"

namespace dunmere {

/// Where the pictures of one layer of scenery stand.
struct StripPlan {
  struct Piece {
    /// In the atlas "outdoors".
    std::string_view picture;
    float x = 0;
    /// Negative to mirror it.
    float scale = 1;
    /// Above the layer's base.
    float y = 0;
  };

  std::span<const Piece> pieces;
  /// The layer repeats after this length.
  float period = 1;
  float baseY = 0;
  /// How much of the camera's movement it shows: 0 at the horizon, 1 where the figures stand.
  float parallax = 1;
  /// World units a second.
  float drift = 0;
};

/// How much nearer than the outdoor view the camera has come. Far layers grow less than near ones: the sky not at
/// all, the road as the world does.
struct Depth {
  /// The view's half-height over the outdoor view's; 1 leaves every layer as the world is.
  float zoom = 1;
  /// The point that stays where it is on the screen as the view grows or shrinks.
  Vec2 pivot;

  /// From a layer of this parallax to the world.
  Transform LayerToWorld(float parallax) const;
};

/// Calls `draw` with what `view` shows of a layer of this parallax, while `list` draws in that layer's units.
template <class DrawLayer>
void DrawAtDepth(DrawList& list, const Rect& view, const Depth& depth, float parallax, DrawLayer&& draw) {
  const Transform world = list.view;
  const Transform toWorld = depth.LayerToWorld(parallax);
  const Transform toLayer = toWorld.Inverse();
  list.view = world * toWorld;
  draw(Rect{toLayer * view.min, toLayer * view.max});
  list.view = world;
}

/// A layer of scenery that has no end to either side.
class Strip {
 public:
  Strip(Atlases& atlases, const StripPlan& plan);

  void Draw(DrawList& list, const Rect& view, Color color, int order, float seconds = 0) const;

 private:
  StripPlan plan_;
  std::vector<const Sprite*> sprites_;
};

}  // namespace dunmere
