/*
 * Draws turning rays and sets a prize in front of them on a stage of fixed height.
 */
#include "online/economy/Showcase.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

void DrawRays(DrawList& list, Atlases& atlases, Vec2 centre, float radius, float seconds) {
  const Sprite& rays = atlases.Get("effects/rays");
  const float zoom = radius / 100;
  // One sprite serves twice: the paler copy is smaller and turns faster, the other way.
  list.Add(rays, OnCanvas(centre, zoom, seconds * 14), kAmber);
  list.Add(rays, OnCanvas(centre, zoom * 0.7f, seconds * -22), kLightPaper.Faded(0.6f));
}

Box Showcase(Engine& engine, Nodes prize, float height) {
  const auto paint = [&engine](DrawList& list, const Rect& rect) {
    DrawRays(list, engine.atlases, rect.Centre(), rect.Height(), engine.time.RealNow());
  };
  // Only the painting is clipped, which keeps the rays inside the box.
  return Stack(Painting(paint).Clipped().Fill(), Stack(prize).Named("showcase").Animate(PopIn))
      .On(Surface::Steel)
      .Pad(kOutline)
      .Height(height);
}

}  // namespace dunmere
