/*
 * Overlapping waits share one token, which the overlay watches through a weak pointer, so it
 * closes on the first update after the last holder lets go.
 */
#include "ui/overlays/BusyOverlay.h"

#include "ui/Ui.h"

namespace dunmere::ui {
namespace {

/// Most waits are over at once, and should not make the screen blink.
constexpr int kUnseenFrames = 6;
constexpr float kFadeFrames = 8;

}  // namespace

BusyOverlay::Wait BusyOverlay::WaitStart() {
  Wait wait = wait_.lock();
  if (!wait) wait_ = wait = std::make_shared<char>();
  // A wait that joins an open overlay keeps the count, or the spinner would vanish again.
  if (!IsOpen()) frames_ = 0;
  Open();
  return wait;
}

void BusyOverlay::OnUpdate() {
  if (wait_.expired()) WaitStop();
  if (++frames_ == kUnseenFrames) Refresh();
}

float BusyOverlay::Dimming() const {
  // Negative at first, hence the clamp; at frame 10 it gives 0.45 * 4 / 8 = 0.225.
  return 0.45f * Clamp01(static_cast<float>(frames_ - kUnseenFrames) / kFadeFrames);
}

Nodes BusyOverlay::Layout() {
  return Row(Image("ui/spinner", 72).Named("busySpinner").Animate(Spin), Caption("uiwait").Heading())
      .On(Surface::Steel)
      .Pad(44, 28)
      .Gap(24)
      .Animate(RiseIn())
      .Visible(frames_ >= kUnseenFrames);
}

}  // namespace dunmere::ui
