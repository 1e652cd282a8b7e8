/*
 * Easing curves map clamped progress to a shaped value, and a coroutine feeds them elapsed time
 * frame by frame.
 */
#include "engine/anim/Tween.h"

#include "core/Math.h"

namespace dunmere {

float Eased(Ease ease, float progress) {
  const float t = Clamp01(progress);
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Halfway through, this gives about 1.09, beyond the end value of 1.
    case Ease::OutBack: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::OutBounce: return 1 - std::abs(std::cos(t * t * 2.5f * kPi)) * left * std::sqrt(left);
    case Ease::Punch: return std::sin(t * 3 * kPi) * left;
  }
  return t;
}

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply) {
  for (float passed = 0; passed < seconds; passed += co_await Frames(1)) apply(Eased(ease, passed / seconds));
  // The loop stops short of the end, so this call delivers it exactly; with zero seconds it is the
  // sole call.
  apply(Eased(ease, 1));
}

}  // namespace dunmere
