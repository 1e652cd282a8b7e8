/*
 * Shifts the layer by the distance scrolled within one repeat, then draws as many copies as the
 * view needs.
 */
#include "engine/world/ParallaxLocal.h"

namespace dunmere {

void ParallaxLocal::OnStart() {
  startPosition_ = position;
  if (tileSizeZ <= 0) tileSizeZ = sprite->box.Width() * std::abs(scale.x);
}

void ParallaxLocal::OnUpdate() {
  const float travelled = world.time.Now() * scrollSpeed;
  // Floor keeps the remainder within one tile for negative travel too: with tiles of 10, 23 gives
  // 3 and -3 gives 7.
  const float withinTile = travelled - tileSizeZ * std::floor(travelled / tileSizeZ);
  position = startPosition_ - Vec2{std::clamp(withinTile, 0.f, tileSizeZ), 0};
}

void ParallaxLocal::OnDraw(DrawList& list) const {
  const Transform home = ToWorld();
  // The parent's scale takes the repeat into world units, in which the copies are laid out.
  const float step = tileSizeZ * (Parent() ? Parent()->ToWorld().xAxis.Length() : 1);
  const Rect view = world.camera.Visible();
  const int last = CeilToInt((view.max.x - home.origin.x) / step);
  for (int tile = FloorToInt((view.min.x - home.origin.x) / step); tile <= last; ++tile) {
    list.Add(*sprite, Transform::At({tile * step, 0}) * home, color, order, blend);
  }
}

}  // namespace dunmere
