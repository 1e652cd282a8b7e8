/*
 * Turns touches and keys into driving commands in two steps: the panel reports what is held, and
 * RideDriver compares that with the previous call and tells the car only what changed. On-screen
 * buttons write into touched_, while the keys are read afresh in Held. Both count only while
 * areButtonsShown says so, so hiding the controls reads as letting everything go.
 */
#include "online/ride/RideHud.h"

#include "online/ride/CarController.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

RideHud::RideHud(SceneSkeleton& scene, ui::Action goHomeOpen)
    : Panel(scene.context.canvas, "rideHud", Level::Hud), scene_(scene), goHomeOpen_(std::move(goHomeOpen)) {}

// The button keeps a reference to the flag, one of the fields of touched_, so the panel must
// outlive the callback. The flag stays set between calls until a release or Layout clears it.
Button RideHud::Pedal(std::string name, std::string picture, bool& held) {
  return Button(std::move(name), Nodes::Of(Image(std::move(picture), 120)), {})
      .Silent()
      .Held([&held](bool isDown) { held = isDown; })
      .Sized(190, 190);
}

RidePedals RideHud::Held() const {
  const Canvas& canvas = scene_.context.canvas;
  const auto key = [&canvas](Key one, Key other) { return canvas.IsKeyHeld(one) || canvas.IsKeyHeld(other); };
  const bool isShown = areButtonsShown();
  return {.accelerate = isShown && (touched_.accelerate || key(Key::Right, Key::D)),
          .decelerate = isShown && (touched_.decelerate || key(Key::Left, Key::A)),
          .tiltLeft = isShown && (touched_.tiltLeft || key(Key::Up, Key::W)),
          .tiltRight = isShown && (touched_.tiltRight || key(Key::Down, Key::S))};
}

Nodes RideHud::Layout() {
  const bool isShown = areButtonsShown();
  // A button hidden under a finger may not report the release; the flag could then still be set
  // when the buttons return, and the car would drive by itself.
  if (!isShown) touched_ = {};
  Box status = Column(Row(Image("ride/car_icon", 56),
                          Bar("carHPBar", health()).Colored(kRust).Live([this] { return health(); }).Width(360))
                          .Gap(10),
                      Row(Image("ride/finish", 56),
                          Bar("roadProgress", progress()).Colored(kMoss).Live([this] { return progress(); }).Width(360))
                          .Gap(10))
                   .Gap(8)
                   .Pad(22, 14, 0, 0)
                   .At(kTopLeft);
  Box corner = Row(IconButton("GoHomeOpen", "icons/raid", goHomeOpen_).Visible(canGoHome()), scene_.PauseButton())
                   .Gap(12)
                   .Pad(0, 14, 22, 0)
                   .At(kTopRight);
  Box left = Row(Pedal("RLButton", "ride/tilt_left", touched_.tiltLeft),
                 Pedal("RRButton", "ride/tilt_right", touched_.tiltRight))
                 .Gap(18)
                 .Pad(28, 0, 0, 28)
                 .At(kBottomLeft)
                 .Visible(isShown);
  Box right =
      Row(Pedal("decButton", "ride/brake", touched_.decelerate), Pedal("accButton", "ride/gas", touched_.accelerate))
          .Gap(18)
          .Pad(0, 0, 28, 28)
          .At(kBottomRight)
          .Visible(isShown);
  return Nodes::Of(std::move(status), std::move(corner), std::move(left), std::move(right));
}

void RideDriver::Drive(CarController& car, const RidePedals& held) {
  // Opposite controls do not cancel out: gas beats brake, and left beats right below. With gas
  // held, adding the brake keeps the value at 1 and sends nothing; letting go of the gas then
  // gives -1 and sends CarDecelerate.
  const auto pedal = [](const RidePedals& pedals) { return pedals.accelerate ? 1 : pedals.decelerate ? -1 : 0; };
  const auto tilt = [](const RidePedals& pedals) { return pedals.tiltLeft ? 1 : pedals.tiltRight ? -1 : 0; };
  if (pedal(held) != pedal(last_)) {
    if (pedal(held) == 1) {
      car.CarAccelerate();
    } else if (pedal(held) == -1) {
      car.CarDecelerate();
    } else {
      car.CarStop();
    }
  }
  if (tilt(held) != tilt(last_)) {
    if (tilt(held) == 1) {
      car.CarRotateLeft();
    } else if (tilt(held) == -1) {
      car.CarRotateRight();
    } else {
      car.CarRotateStop();
    }
  }
  // Has to come last, as both comparisons above need the previous call's state.
  last_ = held;
}

}  // namespace dunmere
