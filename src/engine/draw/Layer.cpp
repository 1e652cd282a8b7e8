#include "engine/draw/Layer.h"

#include <cmath>
#include <utility>

namespace dunmere {

DrawList& Layer::Begin(const DrawList& list) {
  fresh_.Reset(list.ScreenSize());
  fresh_.view = list.view;
  fresh_.clip = list.clip;
  fresh_.tint = list.tint;
  return fresh_;
}

void Layer::End(DrawList& list, int order) {
  if (!fresh_.IsSameAs(kept_)) {
    std::swap(fresh_, kept_);
    state_ = State::Changing;
  } else if (state_ == State::Changing) {
    state_ = State::Stale;
  }
  if (state_ == State::Changing) {
    const Transform view = std::exchange(list.view, {});
    const Color tint = std::exchange(list.tint, kWhite);
    list.Append(kept_, {}, 1, order);
    list.view = view;
    list.tint = tint;
    return;
  }
  if (state_ == State::Stale) {
    // Whole pixels, so that each of the texture's falls on one of the screen's.
    const Rect bounds = kept_.Bounds();
    const Rect area{{std::floor(bounds.min.x), std::floor(bounds.min.y)},
                    {std::ceil(bounds.max.x), std::ceil(bounds.max.y)}};
    texture_.Redraw(area);
    state_ = State::Drawn;
  }
  AddWhole(list, order);
}

void Layer::Show(DrawList& list, const DrawList& pictures, int order) {
  Begin(list).Append(pictures);
  End(list, order);
}

void Layer::AddWhole(DrawList& list, int order) {
  // The texture holds pixels already placed and tinted.
  const Transform view = std::exchange(list.view, {});
  const Color tint = std::exchange(list.tint, kWhite);
  const Rect& area = texture_.Area();
  const Vec2 size = area.Size();
  list.AddQuad(&texture_,
               {{{area.min, kWhite, {}},
                 {{area.max.x, area.min.y}, kWhite, {size.x, 0}},
                 {area.max, kWhite, size},
                 {{area.min.x, area.max.y}, kWhite, {0, size.y}}}},
               order);
  list.view = view;
  list.tint = tint;
}

}  // namespace dunmere
