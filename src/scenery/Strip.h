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
