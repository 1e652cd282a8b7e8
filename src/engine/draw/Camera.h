#pragma once

#include "core/Geometry.h"

namespace dunmere {

/// The shape (height over width) of a 16:9 screen, on which the game is laid out.
inline constexpr float kWideAspect = 0.5625f;

class Camera {
 public:
  explicit Camera(const Vec2& screenSize) : screenSize_(screenSize) {}

  Vec2 position;
  /// Half the height of the view, in world units.
  float orthographicSize = 5;

  Vec2 ScreenSize() const { return screenSize_; }
  float HalfWidth() const { return orthographicSize * screenSize_.x / screenSize_.y; }
  Rect Visible() const { return Rect::FromCentre(position, Vec2{HalfWidth(), orthographicSize} * 2); }

  /// From the world to pixels.
  Transform View() const {
    const float zoom = screenSize_.y / (2 * orthographicSize);
    return Transform::At(screenSize_ / 2, 0, {zoom, -zoom}) * Transform::At(-position);
  }
  Vec2 ToPixels(Vec2 inWorld) const { return View() * inWorld; }
  Vec2 ToWorld(Vec2 pixel) const { return View().Inverse() * pixel; }

 private:
  const Vec2& screenSize_;
};

/// Fits a camera to a scene: all its width on a wide screen, all its height on a taller one.
struct MatchScreen {
  float sceneWidth = 10;
  float sceneHeight = 10;
  bool alignTop = false;
  bool alignBottom = false;
  bool alignLeft = false;
  bool alignRight = false;
  /// Where `alignBottom` puts the lower edge of the view.
  float freezeBottom = 0;

  /// Call it again when the window changes.
  void Apply(Camera& cam) const;
};

}  // namespace dunmere
