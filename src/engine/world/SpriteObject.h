#pragma once

#include "engine/draw/DrawList.h"
#include "engine/world/World.h"

namespace dunmere {

/// An object that is one picture: scenery, furniture, a marker.
class SpriteObject : public Object {
 public:
  SpriteObject(World& world, std::string_view picture, int order, Vec2 at = {})
      : Object(world), sprite(&world.engine.atlases.Get(picture)), order(order) {
    position = at;
  }

  const Sprite* sprite;
  int order;
  Color color = kWhite;
  Blend blend = Blend::Normal;

 protected:
  void OnDraw(DrawList& list) const override { list.Add(*sprite, ToWorld(), color, order, blend); }
};

}  // namespace dunmere
