/*
 * Draws atlas sprites fitted or stretched into a widget's box, and runs custom painters inside a
 * draw list of their own.
 */
#include "ui/widgets/Image.h"

#include "engine/Engine.h"

namespace dunmere::ui {

Transform FitInto(const Rect& content, const Rect& frame) {
  // The smaller ratio wins: content of 200 by 100 in a frame of 100 by 100 gets 0.5 and is drawn
  // 100 by 50. The negative y zoom turns y-up content over for the canvas.
  const float zoom = std::min(frame.Width() / content.Width(), frame.Height() / content.Height());
  return Transform::At(frame.Centre(), 0, {zoom, -zoom}) * Transform::At(-content.Centre());
}

void Image::OnAttach() {
  if (!picture_.empty()) sprite_ = &GetEngine().atlases.Get(picture_);
}

void Image::OnDraw(DrawList& list) const {
  if (!sprite_) return;
  const Rect frame = Inner();
  const Rect& content = isTrimmed_ ? sprite_->quad : sprite_->box;
  Transform place = FitInto(content, frame);
  // Content without an area would divide by zero here.
  if (isStretched_ && content.Width() > 0 && content.Height() > 0) {
    place = Transform::At(frame.Centre(), 0, {frame.Width() / content.Width(), -frame.Height() / content.Height()}) *
            Transform::At(-content.Centre());
  }
  list.Add(*sprite_, place, tint_.value_or(picture_.starts_with("ui/") ? Ink() : kWhite));
}

bool Painting::OnWheel(float notches) {
  if (!onWheel_) return false;
  onWheel_(notches);
  return true;
}

void Painting::OnDraw(DrawList& list) const {
  // A list of its own, so that the orders it uses mean nothing to the rest of the panel.
  DrawList own(GetEngine().screenSize);
  own.view = list.view;
  own.tint = list.tint;
  // The corners go through the view first, because the clip is not in the widget's own
  // coordinates.
  own.clip = clips_ ? list.clip.Intersection({list.view * rect.min, list.view * rect.max}) : list.clip;
  paint_(own, Inner());
  list.Append(own);
}

}  // namespace dunmere::ui
