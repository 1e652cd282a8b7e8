/*
 * Draws a slider, which turns a press into a stepped number, and a bar, which eases towards its
 * value, both over one shared track. `PointOf` and `OnPointer` are inverses, so pressing the
 * knob's centre gives back a value that lies on a step; both must keep the same inset. A bar's
 * `OnUpdate` moves `shown_`, and its `OnDraw` reads that instead of the value.
 */
#include "ui/widgets/Slider.h"

#include <fmt/core.h>

#include "engine/draw/Shapes.h"
#include "ui/Canvas.h"

namespace dunmere::ui {
namespace {

constexpr float kKnobRadius = 30;
constexpr float kTrackHeight = 24;

}  // namespace

void DrawTrack(DrawList& list, const Rect& track, float share, Color color, const TrackPlace& place) {
  const float radius = track.Height() / 2;
  // Lit from above.
  const auto shade = [&](const Rect& rect, Color top, Color bottom) {
    // Where y goes up, the rect's min edge is the lower one, so the colours swap.
    place.isYUp ? AddRoundedRect(list, rect, radius, bottom, top, place.order)
                : AddRoundedRect(list, rect, radius, top, bottom, place.order);
  };
  AddRoundedRect(list, track, radius, kInk, place.order);
  Rect inside = track.Grown(-place.outline * 0.875f);
  shade(inside, Color::Hex(0x3b3634), Color::Hex(0x504943));
  inside.max.x = Lerp(inside.min.x, inside.max.x, Clamp01(share));
  if (inside.Width() > 0) shade(inside, Lerp(color, kWhite, 0.25f), color.Shaded(0.9f));
}

Slider::Slider(std::string name, float value, std::function<void(float)> onChange)
    : value_(value), onChange_(std::move(onChange)) {
  Named(std::move(name));
}

Slider&& Slider::Range(float min, float max, float step) {
  min_ = min;
  max_ = std::max(min, max);
  return Set(step_, step);
}

Vec2 Slider::PointOf(float value) const {
  // An empty range would divide by zero; the knob then rests at the left.
  const float share = max_ > min_ ? Clamp01((value - min_) / (max_ - min_)) : 0;
  return {Lerp(Inner().min.x + kKnobRadius, Inner().max.x - kKnobRadius, share), rect.Centre().y};
}

std::string Slider::Text() const { return fmt::format("{:g}", value_); }

void Slider::OnPointer(const PointerEvent& event) {
  if (event.phase == PointerEvent::Phase::Cancel) return;
  const float share = Clamp01((event.position.x - Inner().min.x - kKnobRadius) / (Inner().Width() - 2 * kKnobRadius));
  // Steps count from `min_` and the last can overshoot: over 0 to 10 by 4, the far end rounds 2.5
  // steps to 3, or 12, which is cut to 10.
  const float value = std::min(min_ + std::round((max_ - min_) * share / step_) * step_, max_);
  if (value == value_) return;
  value_ = value;
  GetCanvas().RefreshAll();
  onChange_(value);
}

void Slider::OnDraw(DrawList& list) const {
  const Vec2 knob = PointOf(value_);
  const Rect track = Rect::FromCentre(Inner().Centre(), {Inner().Width() - kKnobRadius, kTrackHeight});
  const Color color = IsEnabled() ? kAmber : kFadedInk;
  // Filled to the knob's centre rather than by the value's share, because the track starts 15
  // inside the edge and the knob 30.
  DrawTrack(list, track, (knob.x - track.min.x) / track.Width(), color);
  AddCircle(list, knob + Vec2{0, 3}, kKnobRadius, kInk);
  AddCircle(list, knob, kKnobRadius, kInk);
  AddRoundedRect(list, Rect{knob, knob}.Grown(kKnobRadius - kOutline), kKnobRadius, kSteel.Shaded(1.6f), kSteel);
  AddCircle(list, knob, 9, color);
}

// `Share()` reads `value_` and `max_`, so both must stay declared before `shown_`.
Bar::Bar(std::string name, float value, float max) : value_(value), max_(max), shown_(Share()) {
  Named(std::move(name));
}

std::string Bar::Text() const { return fmt::format("{:g}/{:g}", value_, max_); }

void Bar::OnUpdate() {
  if (read_) value_ = read_();
  // Covers 30% of the gap each frame; the constant part lets it arrive instead of creeping closer
  // forever.
  shown_ = MoveTowards(shown_, Share(), 0.004f + std::abs(Share() - shown_) * 0.3f);
}

void Bar::OnDraw(DrawList& list) const {
  const Rect inner = Inner();
  if (!hasPips_) return DrawTrack(list, inner, shown_, color_);
  constexpr float kPipGap = 6;
  const int pips = RoundToInt(max_);
  // The extra gap makes the last pip end flush: 294 wide with 5 pips gives a pitch of 60 and pips
  // of 54.
  const float pitch = (inner.Width() + kPipGap) / max_;
  for (int i = 0; i < pips; ++i) {
    const Rect pip = Rect::FromSize(inner.min + Vec2{pitch * i, 0}, {pitch - kPipGap, inner.Height()});
    // At 2.5 of 5, two pips have the full colour, the third is a half blend and the rest stay
    // dark.
    const Color color = Lerp(kDarkPaper, color_, Clamp01(shown_ * max_ - i));
    AddRoundedRect(list, pip, 7, kInk);
    AddRoundedRect(list, pip.Grown(-2.5f), 5, Lerp(color, kWhite, 0.18f), color.Shaded(0.92f));
  }
}

}  // namespace dunmere::ui
