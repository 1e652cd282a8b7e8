#pragma once

#include "core/Random.h"
#include "engine/world/World.h"
#include "online/ride/CarController.h"
#include "online/ride/RideHud.h"

namespace dunmere {

/// How a scripted driver handles the car, frame by frame.
class Driving {
 public:
  virtual ~Driving() = default;
  virtual RidePedals Drive(const CarController& car, const World& world) = 0;
};

/// Full throttle all the way, whatever comes.
class Careless : public Driving {
 public:
  RidePedals Drive(const CarController& /*car*/, const World& /*world*/) override { return {.accelerate = true}; }
};

/// Full throttle, and now and then a tilt button held for a while, one way or the other, whatever the car does.
class Tilting : public Driving {
 public:
  explicit Tilting(std::uint64_t seed) : random_(seed) {}
  RidePedals Drive(const CarController& car, const World& world) override;

 private:
  Random random_;
  float nextChange_ = 0;
  int tilt_ = 0;
};

/// The car kept level with the tilt, and a run-up at what it cannot climb.
class Careful : public Driving {
 public:
  RidePedals Drive(const CarController& car, const World& world) override;

 private:
  float stuckSince_ = 0;
  float backUntil_ = 0;
};

}  // namespace dunmere
