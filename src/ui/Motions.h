#pragma once

#include "engine/anim/Tween.h"
#include "ui/Widget.h"

// Motions for `Animate`.
namespace dunmere::ui {

/// Swells gently for ever, to draw the eye.
inline Pose Pulse(float seconds) { return {.scale = 1 + 0.035f * std::sin(seconds * 5)}; }

/// Floats up and down for ever.
inline Pose Bob(float seconds) { return {.offset = {0, 6 * std::sin(seconds * 3)}}; }

inline Pose Spin(float seconds) { return {.rotation = seconds * 360}; }

/// Springs into view.
inline Pose PopIn(float seconds) { return {.scale = Eased(Ease::OutBack, seconds / 0.35f)}; }

/// Rises into view after `delay` seconds, as the rows of a list do one after another.
inline std::function<Pose(float)> RiseIn(float delay = 0) {
  return [delay](float seconds) {
    const float shown = Eased(Ease::Out, (seconds - delay) / 0.3f);
    return Pose{.offset = {0, 30 * (1 - shown)}, .opacity = shown};
  };
}

}  // namespace dunmere::ui
