/*
 * Scrolls content longer than its box along one axis. The state holds the offset shown and the
 * target to reach: wheel, paging and flings move the target, and OnUpdate glides after it, while
 * drags and jumps set both at once. ArrangeContent works out the greatest offset, which bounds the
 * others.
 */
#include "ui/widgets/Scroll.h"

#include "engine/draw/Shapes.h"
#include "ui/text/TextBlock.h"

namespace dunmere::ui {
namespace {

constexpr float kThumbWidth = 10;
/// A list that is let go glides on for this many frames' worth of its speed.
constexpr float kFlingFrames = 7;

}  // namespace

Scroll::Scroll(std::string name, Nodes content) {
  children = content.Take();
  Named(std::move(name)).Pad(4, 4, 22, 6);
}

// Along the scrolling axis it may shrink unless the style fixes that size.
bool Scroll::CanShrink(int axis) const {
  const bool scrollsThatWay = (axis == 0) == (axis_.x > 0);
  return scrollsThatWay ? !(axis == 0 ? style.width : style.height) : Widget::CanShrink(axis);
}

void Scroll::Inherit(Widget& namesake) {
  const auto& before = static_cast<Scroll&>(namesake);
  state_ = before.state_;
  maxOffset_ = before.maxOffset_;
}

Vec2 Scroll::MeasureContent(Vec2 limit) {
  // Measured with unlimited length to learn the natural one, then cut to the limit: 900 of content
  // in 600 asks for 600.
  const Vec2 content = Widget::MeasureContent(limit * Across() + axis_ * kUnlimited);
  return content * Across() + axis_ * std::min(content.Dot(axis_), limit.Dot(axis_));
}

void Scroll::ArrangeContent(const Rect& inner) {
  const Vec2 breadth = inner.Size() * Across();
  const float length = Widget::MeasureContent(breadth + axis_ * kUnlimited).Dot(axis_);
  // Content of 900 in a view of 600 leaves 300 to scroll; shorter content leaves 0.
  maxOffset_ = std::max(length - inner.Size().Dot(axis_), 0.f);
  // Content may have become shorter since the last layout, so both positions are pulled back into
  // range.
  state_.offset = std::min(state_.offset, maxOffset_);
  state_.target = std::min(state_.target, maxOffset_);
  const Rect place = Rect::FromSize(inner.min - axis_ * state_.offset, inner.Size() + axis_ * maxOffset_);
  for (const auto& child : children) child->Arrange(place);
}

// Moves the children by the difference alone, so `offset` must always match where they stand.
void Scroll::Show(float offset) {
  offset = std::clamp(offset, 0.f, maxOffset_);
  for (const auto& child : children) child->Move(axis_ * (state_.offset - offset));
  state_.offset = offset;
}

void Scroll::ScrollBy(float distance) { state_.target = std::clamp(state_.target + distance, 0.f, maxOffset_); }

void Scroll::JumpTo(float offset) {
  state_.isTouched = true;
  Show(offset);
  // Taken after Show has clamped the offset, so no glide is left over.
  state_.target = state_.offset;
}

void Scroll::Page(float distance) {
  state_.isTouched = true;
  ScrollBy(distance);
}

void Scroll::ShowEnd() {
  state_.isReadFromEnd = true;
  JumpTo(maxOffset_);
}

void Scroll::Wheel(float distance) { Page(distance); }

void Scroll::Reveal(const Widget& widget) {
  const float before = (widget.rect.min - Inner().min).Dot(axis_);
  const float beyond = (widget.rect.max - Inner().max).Dot(axis_);
  // Scrolls just far enough. In a view of 600, a widget at 650 to 750 is 150 beyond the end, so
  // the list moves 150; one starting 40 before the view moves it back 40. If it is longer than the
  // view, its start wins.
  JumpTo(state_.offset + std::min(before, std::max(beyond, 0.f)));
}

void Scroll::OnPointer(const PointerEvent& event) {
  if (event.phase != PointerEvent::Phase::Down) state_.isTouched = true;
  const float along = event.position.Dot(axis_);
  if (event.phase == PointerEvent::Phase::Move) {
    // OnUpdate halves the speed and each move adds half its distance, so it follows recent
    // movement and fades when the pointer rests. A speed of 10 at release glides 70.
    state_.dragSpeed += (state_.dragFrom - along) / 2;
    JumpTo(state_.offset + state_.dragFrom - along);
  } else if (event.phase == PointerEvent::Phase::Up) {
    ScrollBy(state_.dragSpeed * kFlingFrames);
  }
  state_.dragFrom = along;
  state_.isDragged = event.phase == PointerEvent::Phase::Down || event.phase == PointerEvent::Phase::Move;
}

void Scroll::OnUpdate() {
  state_.dragSpeed /= 2;
  const float left = std::abs(state_.target - state_.offset);
  // Covers 30% of the way plus 1, so 31 of 100; the constant part lets it arrive.
  if (left > 0) Show(MoveTowards(state_.offset, state_.target, 1 + left * 0.3f));
}

void Scroll::OnDraw(DrawList& list) const {
  const Rect clip = list.clip;
  list.clip = clip.Intersection({list.view * rect.min, list.view * rect.max});
  DrawChildren(list);
  list.clip = clip;
  // Also keeps the division by `maxOffset_` below away from zero.
  if (maxOffset_ < 1) return;

  const float length = rect.Size().Dot(axis_);
  // The thumb shows the visible share: 600 of 900 gives 400, and never less than 50. Halfway
  // through, it stands 100 along its 200 of travel.
  const float thumb = std::max(length * length / (length + maxOffset_), 5 * kThumbWidth);
  const Rect track{rect.max - axis_ * length - Across() * kThumbWidth, rect.max};
  const Vec2 start = track.min + axis_ * ((length - thumb) * state_.offset / maxOffset_);
  AddRoundedRect(list, track, kThumbWidth, Ink().Faded(0.14f));
  AddRoundedRect(list, Rect::FromSize(start, axis_ * thumb + Across() * kThumbWidth), kThumbWidth, Ink().Faded(0.65f));
}

}  // namespace dunmere::ui
