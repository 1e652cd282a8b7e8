#pragma once

#include <vector>

#include "scenery/SkyColors.h"
#include "scenery/Strip.h"

namespace dunmere {

/// The sky with its sun, moon, stars, clouds and crows.
class Sky {
 public:
  struct Moment {
    SkyColors colors;
    float daylight = 1;
    float overcast = 0;
    float seconds = 0;
    bool hasMoon = true;
  };

  explicit Sky(Atlases& atlases);

  void Draw(DrawList& list, const Rect& view, const Moment& moment) const;
  /// `across` goes from 0 at the view's left edge to 1 at its right.
  void DrawLightning(DrawList& list, const Rect& view, float across) const;

 private:
  struct Star {
    Vec2 position;
    float size;
    float phase;
  };

  void DrawStars(DrawList& list, const Rect& view, const Moment& moment) const;
  void DrawSunAndMoon(DrawList& list, const Rect& view, const Moment& moment) const;
  void DrawCrows(DrawList& list, const Rect& view, const Moment& moment) const;

  const Sprite& halo_;
  const Sprite& disc_;
  const Sprite& moon_;
  const Sprite& crow_;
  const Sprite& lightning_;
  Strip clouds1_;
  Strip clouds2_;
  Strip clouds3_;
  Strip rainClouds_;
  std::vector<Star> stars_;
};

}  // namespace dunmere
