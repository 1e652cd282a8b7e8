#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Texture.h"

namespace dunmere {

/// Pictures that often stay the same from one frame to the next, such as the far scenery or an idle panel. Once they
/// have, the screen draws them into a texture of their own and shows that, pixel for pixel, in place of many blended
/// shapes. While they keep changing they are shown as they are, so that nothing is drawn twice.
class Layer {
 public:
  Layer() : texture_(kept_, {}) {}
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  /// The list to draw this frame's pictures in, with the view, clip and tint of `list`.
  DrawList& Begin(const DrawList& list);
  /// Shows in `list` what was drawn since `Begin`.
  void End(DrawList& list, int order = 0);
  /// Both, for pictures already drawn in pixels.
  void Show(DrawList& list, const DrawList& pictures, int order = 0);

 private:
  /// Whether the texture holds `kept_`.
  enum class State { Changing, Stale, Drawn };

  void AddWhole(DrawList& list, int order);

  DrawList fresh_{Vec2{}};
  DrawList kept_{Vec2{}};
  Texture texture_;
  State state_ = State::Changing;
};

}  // namespace dunmere
