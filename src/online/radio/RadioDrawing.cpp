/*
 * Draws the four moving parts of the radio's face, the knob, the frequency dial, the music meter
 * and the signal bars, into the caller's draw list. Each function works only from its arguments
 * and keeps nothing between calls, so an animation comes from calling again with new values. Sizes
 * and places derive from the given rectangle, whose larger y is the bottom edge that marks and
 * bars stand on. The dial shares its range with the tuner, and the bars share their count and
 * middle with the tuner's height rule.
 */
#include "online/radio/RadioDrawing.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "engine/draw/Shapes.h"
#include "online/radio/TunerRules.h"
#include "ui/Theme.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kNeedle = Color::Hex(0xe0503a);

}  // namespace

void DrawRadioKnob(DrawList& list, const Rect& rect, Atlases& atlases, float knobAngle, bool isOn) {
  // Drawn 390 units across: the scale on the cabinet round it, which stays, as does the light on it.
  constexpr float kDrawnSize = 390;
  constexpr float kPixelsPerUnit = 100;
  // The shorter side decides, so the knob stays round and fits a rectangle that isn't square. A
  // side of 195 gives 195 / 390 * 100 = 50. The vertical scale is negated below to flip the
  // drawing upright.
  const float zoom = std::min(rect.Width(), rect.Height()) / kDrawnSize * kPixelsPerUnit;
  const auto place = [&](float degrees) { return Transform::At(rect.Centre(), degrees, Vec2{zoom, -zoom}); };
  // The knob's angle goes counterclockwise, a drawing's clockwise.
  const float turned = -knobAngle;
  list.Add(atlases.Get("radio/knobbase"), place(0));
  list.Add(atlases.Get("radio/knobgrip"), place(turned));
  list.Add(atlases.Get("radio/knobpointer"), place(turned), isOn ? kAmber : Color::Hex(0xc9cfd4));
  list.Add(atlases.Get("radio/knoblight"), place(0));
}

void DrawRadioDial(DrawList& list, const Rect& rect, float tunerPos) {
  AddRoundedRect(list, rect, 8, Color::Hex(0x0e1812));
  const float left = rect.min.x + 20, width = rect.Width() - 40;
  for (int frequency = 0; frequency <= kTopFrequency; frequency += 20) {
    const bool isMajor = frequency % 100 == 0;
    const float x = left + width * static_cast<float>(frequency) / kTopFrequency;
    const float length = isMajor ? 34 : 16;
    AddLine(list, {x, rect.max.y - 10 - length}, {x, rect.max.y - 10}, isMajor ? 4 : 2,
            kGlow.Faded(isMajor ? 0.9f : 0.5f));
  }
  // The needle uses the same mapping as the marks, so 250 stands a quarter of the way along. The
  // position isn't clamped here: a value outside 0 to 1000 would leave the scale.
  const float needle = left + width * tunerPos / kTopFrequency;
  AddLine(list, {needle, rect.min.y + 6}, {needle, rect.max.y - 6}, 5, kNeedle);
}

void DrawRadioMusic(DrawList& list, const Rect& rect, float seconds, float loudness) {
  // The level of the music, as the needles of a set would show it.
  constexpr int kBands = 16;
  const float step = rect.Width() / kBands;
  for (int band = 0; band < kBands; ++band) {
    const auto phase = static_cast<float>(band);
    // Two sines of different speed and phase keep neighbouring bands out of step. Their sum stays
    // between 0.05 and 0.95 before the loudness scales it.
    const float swing = 0.5f + 0.25f * std::sin(seconds * (3 + phase * 0.7f) + phase) +
                        0.2f * std::sin(seconds * (7.3f - phase * 0.3f) + 2 * phase);
    // A silent band still shows a stub 6 high.
    const float height = std::max(6.f, rect.Height() * loudness * std::clamp(swing, 0.f, 1.f));
    const float x = rect.min.x + step * phase;
    AddRoundedRect(list, {{x + 6, rect.max.y - height}, {x + step - 6, rect.max.y}}, 4, band % 4 == 3 ? kAmber : kGlow);
  }
}

void DrawRadioBars(DrawList& list, const Rect& rect, const std::vector<float>& heights) {
  const float step = rect.Width() / kBarCount;
  for (int bar = 0; bar < kBarCount; ++bar) {
    // The list must hold at least kBarCount heights, since it is indexed without a check. A height
    // of 0 is drawn as 1, so 1.6 tall, and 100 as 160.
    const float height = std::max(heights[bar], 1.f) * kBarScale;
    const float x = rect.min.x + step * (static_cast<float>(bar) + 0.5f);
    const Rect shape{{x - kBarWidth / 2 * kBarScale / 2, rect.max.y - height},
                     {x + kBarWidth / 2 * kBarScale / 2, rect.max.y}};
    AddRoundedRect(list, shape, 3, bar == 25 ? kAmber : kGlow);
  }
}

}  // namespace dunmere
