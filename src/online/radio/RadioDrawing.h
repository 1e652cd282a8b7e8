#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "engine/draw/Atlases.h"
#include "engine/draw/DrawList.h"

namespace dunmere {

/// The tuner's band runs from 0 to this, in tenths of the frequency shown.
inline constexpr int kTopFrequency = 1000;
/// The signal display: this many bars, drawn this much taller than their heights, the highest 100 with the best
/// antenna.
inline constexpr int kBarCount = 51;
inline constexpr float kBarScale = 1.6f;
inline constexpr float kTallestBar = 100;

/// The glow of the radio's screen.
inline constexpr Color kGlow = Color::Hex(0x9fe870);

/// The knob, turned `knobAngle` degrees counterclockwise, its pointer lit while the radio is on.
void DrawRadioKnob(DrawList& list, const Rect& rect, Atlases& atlases, float knobAngle, bool isOn);
/// The scale of the band and the needle at `tunerPos`.
void DrawRadioDial(DrawList& list, const Rect& rect, float tunerPos);
/// The signal's bars; the middle one is the tuner's.
void DrawRadioBars(DrawList& list, const Rect& rect, const std::vector<float>& heights);
/// Needles that swing with the music, from 0 to 1 `loudness`, at real time `seconds`.
void DrawRadioMusic(DrawList& list, const Rect& rect, float seconds, float loudness);

}  // namespace dunmere
