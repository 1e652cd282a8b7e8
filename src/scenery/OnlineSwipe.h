#pragma once

#include <optional>

#include "engine/world/Object.h"

namespace dunmere {

/// Lets the player drag the camera sideways, and shakes it.
class OnlineSwipe : public Object {
 public:
  using Object::Object;

  /// The view stays between these, or is centred on them when it is wider.
  float leftBound = -16;
  float rightBound = 16;
  /// Where set, the view is dragged up and down too, and stays between these heights.
  struct Heights {
    float bottom;
    float top;
  };
  std::optional<Heights> heights;
  /// Off while something else is being dragged.
  bool isEnabled = true;

  /// Ignored while a shake runs.
  void DoShake(float intensity);
  /// Puts the view's right edge there, as far as the bounds allow, and makes it the view's home.
  void AlignRight(float x);
  /// Eases the view towards this half-height and centre height, keeping its right edge where it is; at once when
  /// `isAtOnce`. Waits while a shake runs.
  void Zoom(float halfHeight, float centreY, bool isAtOnce);
  /// Glides the view back to its home. A drag stops the glide.
  void GlideHome();
  /// Unless the area is in view already, glides the view (both ways, when it has heights) to centre on it, as far
  /// as the bounds allow. A drag stops the glide.
  void Reveal(const Rect& area);
  /// While set, the view glides home once the pointer has been up for this many seconds.
  std::optional<float> homeAfterIdle;

 protected:
  void OnLateUpdate() override;

 private:
  /// The nearest place to `wanted` where the camera may be.
  Vec2 Confined(Vec2 wanted) const;
  static float ConfinedCentre(float wanted, float low, float high, float halfView);

  void KeepRightEdge();
  void Drag();
  void Glide();
  void GlideToReveal();
  void Shake();

  /// The point of the world that the pointer holds.
  std::optional<Vec2> origin_;
  bool isShaking_ = false;
  float shakeTime_ = 0;
  Vec2 originalPos_;
  float homeRight_ = 0;
  bool isGliding_ = false;
  std::optional<Vec2> revealing_;
  float idleSeconds_ = 0;
  Vec2 lastScreen_;
};

}  // namespace dunmere
