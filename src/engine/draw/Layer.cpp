#include "engine/draw/Layer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace dunmere {
namespace {

/// Empties `fresh` to draw with the view, clip and tint of `list`.
DrawList& StartLike(DrawList& fresh, const DrawList& list) {
  fresh.Reset(list.ScreenSize());
  fresh.view = list.view;
  fresh.clip = list.clip;
  fresh.tint = list.tint;
  return fresh;
}

/// Shows a drawn texture over the pixels that it was drawn from.
void AddDrawn(DrawList& list, Texture& texture, int order) {
  const Rect& area = texture.Area();
  const Vec2 size = area.Size();
  list.AddQuad(&texture,
               {{{area.min, kWhite, {}},
                 {{area.max.x, area.min.y}, kWhite, {size.x, 0}},
                 {area.max, kWhite, size},
                 {{area.min.x, area.max.y}, kWhite, {0, size.y}}}},
               order);
}

/// Has `add` draw in pixels already placed and tinted.
template <class Add>
void InPixels(DrawList& list, Add&& add) {
  const Transform view = std::exchange(list.view, {});
  const Color tint = std::exchange(list.tint, kWhite);
  add();
  list.view = view;
  list.tint = tint;
}

/// A shape that has not changed for this many frames may be kept in a layer's texture.
constexpr int kRestingFrames = 60;

}  // namespace

DrawList& Layer::Begin(const DrawList& list) { return StartLike(fresh_, list); }

void Layer::End(DrawList& list, int order) {
  const int count = fresh_.ShapeCount();
  if (Count(restingFrames_) != count) restingFrames_.assign(count, kRestingFrames);
  std::vector<bool> apart(count);
  for (int i = 0; i < count; ++i) apart[i] = restingFrames_[i] < kRestingFrames;
  const bool isAllSame = fresh_.IsSameAs(last_) && std::ranges::none_of(apart, std::identity{});
  std::vector<bool> differs;
  if (!isAllSame && !fresh_.Split(last_, same_, moving_, apart, &differs)) same_.Reset({});
  // Only what moves while the rest stays is left out: after a change of all, the rest is kept as soon as it rests.
  const bool isPartly = std::ranges::any_of(differs, std::identity{}) && !std::ranges::all_of(differs, std::identity{});
  for (int i = 0; i < count && !isAllSame; ++i) {
    restingFrames_[i] = isPartly && differs[i] ? 0 : std::min(restingFrames_[i] + 1, kRestingFrames);
  }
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
  InPixels(list, [&] { list.Append(pictures, {}, 1, order); });
}

void Layer::AddWhole(DrawList& list, int order) {
  InPixels(list, [&] { AddDrawn(list, texture_, order); });
}

DrawList& SlowLayer::Begin(const DrawList& list) { return StartLike(fresh_, list); }

void SlowLayer::End(DrawList& list, int order) {
  const bool isResting = fresh_.view == lastView_ && fresh_.clip == lastClip_ && fresh_.tint == lastTint_ &&
                         fresh_.ScreenSize() == kept_.ScreenSize();
  lastView_ = fresh_.view;
  lastClip_ = fresh_.clip;
  lastTint_ = fresh_.tint;
  InPixels(list, [&] {
    if (!isResting) {
      // Drawn as it is: a texture drawn now would be shown once.
      framesKept_.reset();
      std::swap(fresh_, kept_);
      list.Append(kept_, {}, 1, order);
      return;
    }
    if (!framesKept_ || ++*framesKept_ >= framesPerDrawing_) {
      std::swap(fresh_, kept_);
      const Rect& clip = kept_.clip;
      texture_.Redraw(
          {{std::floor(clip.min.x), std::floor(clip.min.y)}, {std::ceil(clip.max.x), std::ceil(clip.max.y)}});
      framesKept_ = 0;
    }
    AddDrawn(list, texture_, order);
  });
}

}  // namespace dunmere
