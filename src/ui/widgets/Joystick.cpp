/*
 * Turns a drag or the arrow keys into axes of length 1 at most, and reports them when they change.
 */
#include "ui/widgets/Joystick.h"

#include "engine/draw/Shapes.h"
#include "ui/Canvas.h"

namespace dunmere::ui {

Joystick::Joystick(std::string name, AxesHandler onMove) : onMove_(std::move(onMove)) {
  Named(std::move(name)).Sized(300, 300);
}

void Joystick::Inherit(Widget& namesake) {
  const auto& before = static_cast<Joystick&>(namesake);
  axes_ = before.axes_;
  isHeld_ = before.isHeld_;
}

void Joystick::OnPointer(const PointerEvent& event) {
  isHeld_ = event.phase == PointerEvent::Phase::Down || event.phase == PointerEvent::Phase::Move;
  // At a width of 300 the reach is 90, so a touch 45 right of and 45 above the centre gives (0.5,
  // 0.5).
  SetAxes(isHeld_ ? (event.position - rect.Centre()) * Vec2{1, -1} / Reach() : Vec2{});
}

void Joystick::OnUpdate() {
  // A held stick wins over the keys, which would otherwise reset it on each update.
  if (isHeld_) return;
  const auto held = [&](Key key) { return GetCanvas().IsKeyHeld(key) ? 1.f : 0.f; };
  SetAxes({held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down)});
}

void Joystick::SetAxes(Vec2 axes) {
  // Right and Up together give (1, 1), which becomes about (0.71, 0.71), so diagonals are no
  // faster.
  if (axes.Length() > 1) axes = axes.Normalized();
  // Stored before the call, so the handler runs once per change.
  if (std::exchange(axes_, axes) != axes) onMove_(axes);
}

void Joystick::OnDraw(DrawList& list) const {
  const float radius = rect.Width() / 2;
  AddCircle(list, rect.Centre(), radius, kInk.Faded(0.55f));
  AddRoundedRim(list, rect.Grown(-10), radius, 5, kPaper.Faded(0.6f), kPaper.Faded(0.6f));
  const Rect knob = Rect::FromCentre(rect.Centre() + axes_ * Vec2{1, -1} * Reach(), rect.Size() * 0.4f);
  AddRoundedRect(list, knob.Grown(kOutline), radius, kInk);
  AddRoundedRect(list, knob, radius, Lerp(kAmber, kWhite, 0.25f), kAmber.Shaded(0.85f));
}

}  // namespace dunmere::ui
