#pragma once

#include "engine/world/SpriteObject.h"

namespace dunmere {

/// A background layer that slides left without end. Its picture is repeated every `tileSizeZ` across the view.
class ParallaxLocal : public SpriteObject {
 public:
  using SpriteObject::SpriteObject;

  float scrollSpeed = 0;
  /// The length of one repeat, in the parent's units; the picture's own width unless it is set.
  float tileSizeZ = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  Vec2 startPosition_;
};

}  // namespace dunmere
