/*
 * Copies the house's light, clock and transform when it is built and applies them to what it
 * draws. A painter kept for longer than a frame would therefore show an old moment.
 */
#include "online/combat/house/HousePainter.h"

#include "engine/world/World.h"
#include "online/combat/house/House.h"

namespace dunmere {

HousePainter::HousePainter(DrawList& list, const House& house)
    : light(house.Light()),
      seconds(house.world.time.Now()),
      list_(list),
      atlases_(house.world.engine.atlases),
      place_(house.ToWorld()) {}

void HousePainter::Draw(std::string_view picture, Vec2 at, Color color, int order, Vec2 scale, float degrees) const {
  // The picture is scaled and turned about its own origin and moved to `at`; `place_` comes last
  // and takes the result into the world.
  list_.Add(Picture(picture), place_ * Transform::At(at, degrees, scale), color, order);
}

void HousePainter::Shine(std::string_view picture, Vec2 at, Color color, int order, Vec2 scale, float degrees) const {
  list_.Add(Picture(picture), place_ * Transform::At(at, degrees, scale), color, order, Blend::Add);
}

void HousePainter::Glow(Vec2 at, float width, Color color, int order) const {
  Shine("house/frame/glow", at, color, order, {width, width});
}

}  // namespace dunmere
