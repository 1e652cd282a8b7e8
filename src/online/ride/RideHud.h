#pragma once

#include "online/scene/SceneSkeleton.h"
#include "ui/Canvas.h"

namespace dunmere {

class CarController;

/// What a driver holds: the pedals and the tilt, on screen or on the keys.
struct RidePedals {
  bool accelerate = false;
  bool decelerate = false;
  bool tiltLeft = false;
  bool tiltRight = false;
};

/// The ride's controls: the car's health and the road behind, the pedals and the tilt buttons, the way home and the
/// pause.
class RideHud : public ui::Panel {
 public:
  RideHud(SceneSkeleton& scene, ui::Action goHomeOpen);

  /// Shares of the car's health and of the road driven.
  std::function<float()> health = [] { return 1.f; };
  std::function<float()> progress = [] { return 0.f; };
  /// Whether the pedals and the tilt are offered.
  std::function<bool()> areButtonsShown = [] { return false; };
  /// Whether the way home is: not once the ride is decided.
  std::function<bool()> canGoHome = [] { return false; };

  /// What is held now, by a finger or on the keys.
  RidePedals Held() const;

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Button Pedal(std::string name, std::string picture, bool& held);

  SceneSkeleton& scene_;
  ui::Action goHomeOpen_;
  RidePedals touched_;
};

/// Tells the car of every change in what the driver holds.
class RideDriver {
 public:
  void Drive(CarController& car, const RidePedals& held);

 private:
  RidePedals last_;
};

}  // namespace dunmere
