#include "RideDrivers.h"

#include <cmath>

namespace dunmere {

RidePedals Tilting::Drive(const CarController& /*car*/, const World& world) {
  const float now = world.time.Now();
  if (now >= nextChange_) {
    nextChange_ = now + random_.Range(0.3f, 1.5f);
    tilt_ = random_.Range(-1, 2);
  }
  return {.accelerate = true, .tiltLeft = tilt_ < 0, .tiltRight = tilt_ > 0};
}

RidePedals Careful::Drive(const CarController& car, const World& world) {
  const float now = world.time.Now();
  if (car.Speed() > 0.4f || !car.IsStarted()) stuckSince_ = now;
  if (now - stuckSince_ > 1.5f) {
    backUntil_ = now + 1.2f;
    stuckSince_ = now + 1.2f;
  }
  const float tilt = std::remainder(car.rotation, 360.f);
  const bool isBacking = now < backUntil_;
  // Off the throttle while the nose is high, so that the wheels do not tip the car over backwards.
  return {
      .accelerate = !isBacking && tilt < 30, .decelerate = isBacking, .tiltLeft = tilt < -15, .tiltRight = tilt > 15};
}

}  // namespace dunmere
