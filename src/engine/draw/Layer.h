#pragma once

#include <optional>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Texture.h"

namespace dunmere {

/// Pictures that often stay the same from one frame to the next, such as the far scenery or an idle panel. Once they
/// have, the screen draws them into a texture of their own and shows that, pixel for pixel, in place of many blended
/// shapes. When only a few of them move, such as a button that bobs, the rest stay kept and those are drawn over them,
/// as long as nothing kept lies over them. While they keep changing they are shown as they are, so that nothing is
/// drawn twice.
class Layer {
 public:
  Layer() : texture_(still_, {}) {}
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;

  /// The list to draw this frame's pictures in, with the view, clip and tint of `list`.
  DrawList& Begin(const DrawList& list);
  /// Shows in `list` what was drawn since `Begin`.
  void End(DrawList& list, int order = 0);
  /// Both, for pictures already drawn in pixels.
  void Show(DrawList& list, const DrawList& pictures, int order = 0);

 private:
  void AddWhole(DrawList& list, int order);
  /// Adds `pictures` to `list` as they are, in pixels.
  static void AddAsItIs(DrawList& list, const DrawList& pictures, int order);

  DrawList fresh_{Vec2{}};
  /// The whole of the last frame.
  DrawList last_{Vec2{}};
  /// What stayed the same since the last frame, and what did not.
  DrawList same_{Vec2{}};
  DrawList moving_{Vec2{}};
  /// What the texture holds once drawn; until then, what stayed the same in the last frame.
  DrawList still_{Vec2{}};
  Texture texture_;
  bool isDrawn_ = false;
  /// For each shape in the order drawn, the frames since it last changed: one that moves now and then, such as a
  /// logo that bobs by whole pixels, is left out of the texture for a while after it moved, so that the texture is
  /// not drawn again each time it rests.
  std::vector<int> restingFrames_;
};

/// Pictures that fill the screen and change only a little from frame to frame, such as the sky with its drifting
/// clouds. While the view rests they are drawn into a texture every few frames and shown from it in between, as one
/// opaque picture; while the view moves they are shown as they are.
class SlowLayer {
 public:
  explicit SlowLayer(int framesPerDrawing) : framesPerDrawing_(framesPerDrawing) {}
  SlowLayer(const SlowLayer&) = delete;
  SlowLayer& operator=(const SlowLayer&) = delete;

  /// The list to draw this frame's pictures in, with the view, clip and tint of `list`.
  DrawList& Begin(const DrawList& list);
  /// Shows in `list` what the texture holds, or what was drawn since `Begin`.
  void End(DrawList& list, int order = 0);

 private:
  int framesPerDrawing_;
  DrawList fresh_{Vec2{}};
  DrawList kept_{Vec2{}};
  Texture texture_{kept_, {}, true};
  /// Since the texture was last drawn; none while it holds nothing of use.
  std::optional<int> framesKept_;
  /// The last frame's view, clip and tint, to see the view move.
  Transform lastView_;
  Rect lastClip_;
  Color lastTint_;
};

}  // namespace dunmere
