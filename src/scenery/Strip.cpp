/*
 * Draws endless rows of scenery by repeating each piece of a plan at a fixed period, for just the
 * copies that the view can show. The sprites are looked up once in the constructor and stay in
 * step with the plan's pieces by index. The plan holds a span, so the array behind its pieces must
 * outlive the strip.
 */
#include "scenery/Strip.h"

#include <cmath>
#include <string>

namespace dunmere {

Strip::Strip(Atlases& atlases, const StripPlan& plan) : plan_(plan) {
  for (const StripPlan::Piece& piece : plan.pieces) {
    sprites_.push_back(&atlases.Get("outdoors/" + std::string(piece.picture)));
  }
}

// At zoom 0.5 a layer of parallax 0 gets scale 0.5 and looks unchanged on the screen, while
// parallax 1 gives scale 1, the world itself. The offset keeps the pivot in place.
Transform Depth::LayerToWorld(float parallax) const {
  const float scale = std::pow(zoom, 1 - parallax);
  return Transform::At(pivot * (1 - scale), 0, {scale, scale});
}

void Strip::Draw(DrawList& list, const Rect& view, Color color, int order, float seconds) const {
  float drifted = plan_.drift * seconds;
  // By whole pixels, so that a slow drift changes the picture only as often as it moves by one.
  if (const float pixels = list.view.xAxis.Length(); drifted != 0 && pixels > 0) {
    drifted = std::round(drifted * pixels) / pixels;
  }
  const float shift = view.Centre().x * (1 - plan_.parallax) + drifted;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const StripPlan::Piece& piece = plan_.pieces[i];
    const float size = std::abs(piece.scale);
    const float reach = sprites_[i]->box.Width() * size;
    const float x = piece.x + shift;
    // A sprite's whole width is added at both ends, so copies that are partly in view are kept.
    // With period 10, reach 2, x 0 and a view from 0 to 20, copies 0, 1 and 2 are drawn.
    const int last = FloorToInt((view.max.x + reach - x) / plan_.period);
    for (int copy = CeilToInt((view.min.x - reach - x) / plan_.period); copy <= last; ++copy) {
      const Vec2 at{x + static_cast<float>(copy) * plan_.period, plan_.baseY + piece.y};
      list.Add(*sprites_[i], Transform::At(at, 0, {piece.scale, size}), color, order);
    }
  }
}

}  // namespace dunmere
