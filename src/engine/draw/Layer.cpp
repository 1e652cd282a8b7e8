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
  const bool isAllSame = fresh_.IsSameAs(last_);
  if (!isAllSame && !fresh_.Split(last_, same_, moving_)) same_.Reset({});
  const DrawList& same = isAllSame ? fresh_ : same_;
  if (same.Vertices().empty()) {
    isDrawn_ = false;
    AddAsItIs(list, fresh_, order);
  } else if (same.IsSameAs(still_) || isAllSame) {
    // All of it twice alike, or the same part of it stayed the same over three frames.
    if (!isDrawn_ || !same.IsSameAs(still_)) {
      still_ = same;
      // Whole pixels, so that each of the texture's falls on one of the screen's.
      const Rect bounds = still_.Bounds();
      texture_.Redraw(
          {{std::floor(bounds.min.x), std::floor(bounds.min.y)}, {std::ceil(bounds.max.x), std::ceil(bounds.max.y)}});
      isDrawn_ = true;
    }
    AddWhole(list, order);
    if (!isAllSame) AddAsItIs(list, moving_, order);
  } else {
    // Kept from the next frame on, if that part stays the same.
    std::swap(still_, same_);
    isDrawn_ = false;
    AddAsItIs(list, fresh_, order);
  }
  std::swap(fresh_, last_);
}

void Layer::Show(DrawList& list, const DrawList& pictures, int order) {
  Begin(list).Append(pictures);
  End(list, order);
}

void Layer::AddAsItIs(DrawList& list, const DrawList& pictures, int order) {
  const Transform view = std::exchange(list.view, {});
  const Color tint = std::exchange(list.tint, kWhite);
  list.Append(pictures, {}, 1, order);
  list.view = view;
  list.tint = tint;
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

DrawList& SlowLayer::Begin(const DrawList& list) {
  fresh_.Reset(list.ScreenSize());
  fresh_.view = list.view;
  fresh_.clip = list.clip;
  fresh_.tint = list.tint;
  return fresh_;
}

void SlowLayer::End(DrawList& list, int order) {
  const bool isResting = fresh_.view == lastView_ && fresh_.clip == lastClip_ && fresh_.tint == lastTint_ &&
                         fresh_.ScreenSize() == kept_.ScreenSize();
  lastView_ = fresh_.view;
  lastClip_ = fresh_.clip;
  lastTint_ = fresh_.tint;
  const Transform view = std::exchange(list.view, {});
  const Color tint = std::exchange(list.tint, kWhite);
  if (!isResting) {
    // Drawn as it is: a texture drawn now would be shown once.
    framesKept_.reset();
    std::swap(fresh_, kept_);
    list.Append(kept_, {}, 1, order);
  } else {
    if (!framesKept_ || ++*framesKept_ >= framesPerDrawing_) {
      std::swap(fresh_, kept_);
      const Rect& clip = kept_.clip;
      texture_.Redraw(
          {{std::floor(clip.min.x), std::floor(clip.min.y)}, {std::ceil(clip.max.x), std::ceil(clip.max.y)}});
      framesKept_ = 0;
    }
    const Rect& area = texture_.Area();
    const Vec2 size = area.Size();
    list.AddQuad(&texture_,
                 {{{area.min, kWhite, {}},
                   {{area.max.x, area.min.y}, kWhite, {size.x, 0}},
                   {area.max, kWhite, size},
                   {{area.min.x, area.max.y}, kWhite, {0, size.y}}}},
                 order);
  }
  list.view = view;
  list.tint = tint;
}

}  // namespace dunmere
