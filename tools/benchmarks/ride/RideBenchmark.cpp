#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "core/Random.h"
#include "engine/world/World.h"
#include "online/ride/RideHud.h"
#include "online/ride/RideTrack.h"

namespace dunmere {
namespace {

/// A car that gets no further than this in so many frames is stuck: this driver never backs off to free it.
constexpr float kLeastProgress = 1;
constexpr int kProgressFrames = 300;

/// The longest road that a night offers, with its zombies, boxes and house, and the car driven along it at full
/// throttle, kept level by the tilt.
class LongRide {
 public:
  LongRide() { Begin(); }

  /// Whether the car is done with this ride, having reached the house, been wrecked or got stuck.
  bool Frame() {
    engine_.time.BeginFrame();
    CarController& car = *car_;
    const float tilt = std::remainder(car.rotation, 360.f);
    driver_.Drive(car,
                  {.accelerate = car.IsStarted() || !car.IsStarting(), .tiltLeft = tilt < -15, .tiltRight = tilt > 15});
    world_->camera.position.x = car.Position().x + 2;
    world_->Update();
    engine_.audio.Update(Time::kFrameSeconds);
    if (++frames_ % kProgressFrames == 0) {
      isStuck_ = car.Position().x - lastX_ < kLeastProgress;
      lastX_ = car.Position().x;
    }
    return isOver_ || isStuck_;
  }

  bool IsStuck() const { return isStuck_; }

  int Objects() const { return objects_; }

  /// A new road, laid out as the ride lays it out, with the car under way on it.
  void Begin() {
    world_.reset();
    world_ = std::make_unique<World>(engine_);
    KVMRJSON base;
    base.rds = {149, 0, 0};
    const RidePlan plan = *PayRoad(base, engine_.random);
    RideTrack track(*world_, plan, engine_.random);
    track.GenerateRoad();
    track.GenerateZombies(zombies_, [] {});
    track.GenerateBoxes();
    car_ = &track.EnableCar(people_[5]);
    car_->rideComlete = [this](bool) { isOver_ = true; };
    isOver_ = false;
    isStuck_ = false;
    frames_ = 0;
    lastX_ = car_->Position().x;
    driver_ = {};
    world_->StartNewObjects();
    objects_ = plan.zCount + plan.boxesCount;
    // Under way, with the engine running.
    car_->CarAccelerate();
    for (int frame = 0; frame < 60 && !isOver_; ++frame) Frame();
  }

 private:
  Engine engine_{AssetFolder(), Audio::Output::Silent, 7};
  std::unique_ptr<World> world_;
  const ZombieData zombies_;
  const PeopleData people_;
  CarController* car_ = nullptr;
  RideDriver driver_;
  bool isOver_ = false;
  bool isStuck_ = false;
  int frames_ = 0;
  float lastX_ = 0;
  int objects_ = 0;
};

/// A frame of the game (30 a second) takes one or two steps of the physics (50 a second), and every actor's update.
/// A ride takes about 3,000 frames; laying out the next road is left out of the time. `ridesStuck` counts the rides
/// given up because the car had stopped on the way.
void RideFrame(benchmark::State& state) {
  LongRide ride;
  int rides = 0;
  int stuck = 0;
  for (auto _ : state) {
    if (!ride.Frame()) continue;
    state.PauseTiming();
    ++rides;
    stuck += ride.IsStuck();
    ride.Begin();
    state.ResumeTiming();
  }
  state.counters["zombiesAndBoxes"] = ride.Objects();
  state.counters["ridesEnded"] = rides;
  state.counters["ridesStuck"] = stuck;
}
BENCHMARK(RideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
