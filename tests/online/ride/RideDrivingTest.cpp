#include <gtest/gtest.h>

#include "core/Folders.h"
#include "core/Math.h"
#include "core/Random.h"
#include "engine/world/World.h"
#include "online/ride/RideHud.h"
#include "online/ride/RideThings.h"
#include "online/ride/RideTrack.h"

namespace dunmere {
namespace {

enum class Outcome { Won, Wrecked, Stuck };

/// How a driver handles the car, frame by frame.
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

/// Not too fast, the car kept level, and a run-up at what it cannot climb.
class Careful : public Driving {
 public:
  RidePedals Drive(const CarController& car, const World& world) override {
    const float now = world.time.Now();
    if (car.Speed() > 0.4f || !car.IsStarted()) stuckSince_ = now;
    // Stuck: back off, and take the hill, or the box that it was pushing, at speed.
    if (now - stuckSince_ > 1.5f) {
      backUntil_ = now + 1.2f;
      stuckSince_ = now + 1.2f;
      hurryUntil_ = now + 4;
    }
    const float tilt = std::remainder(car.rotation, 360.f);
    const bool isBacking = now < backUntil_;
    // A box is pushed out of the way slowly, which costs nothing.
    bool isBoxAhead = false;
    for (const RideBox* box : world.FindAll<RideBox>()) {
      const float ahead = box->Position().x - car.Position().x;
      isBoxAhead = isBoxAhead || (ahead > 0 && ahead < 4);
    }
    const bool isSlow = isBoxAhead && now > hurryUntil_;
    // The tilt holds the car level, against the pull of the wheels on a climb.
    return {.accelerate = !isBacking && (!isSlow || car.Speed() < 1.5f),
            .decelerate = isBacking || (isSlow && car.Speed() > 1.9f),
            .tiltLeft = tilt < -15,
            .tiltRight = tilt > 15};
  }

 private:
  float stuckSince_ = 0;
  float backUntil_ = 0;
  float hurryUntil_ = 0;
};

struct Ride {
  Outcome outcome = Outcome::Stuck;
  float seconds = 0;
  float health = 0;
  float x = 0;
  float rotation = 0;
};

/// One ride on a road of that price, as the scene makes it from `seed`, driven to its end or for five minutes.
Ride DriveRoad(int price, std::uint64_t seed, Driving&& driving) {
  Engine engine{AssetFolder(), Audio::Output::Silent, seed};
  World world{engine};
  KVMRJSON base;
  base.rds = {price, 0, 0};
  const RidePlan plan = *PayRoad(base, engine.random);
  RideTrack track(world, plan, engine.random);
  track.GenerateRoad();
  const ZombieData zombies;
  const PeopleData people;
  track.GenerateZombies(zombies, [] {});
  track.GenerateBoxes();
  CarController& car = track.EnableCar(people[5]);
  std::optional<bool> end;
  car.rideComlete = [&end](bool isWin) { end = isWin; };
  RideDriver driver;
  RidePedals last;
  constexpr int kMostFrames = 300 * Time::kFramesPerSecond;
  int frame = 0;
  for (; frame < kMostFrames && !end; ++frame) {
    engine.time.BeginFrame();
    world.camera.position.x = car.Position().x;
    RidePedals held = driving.Drive(car, world);
    // The engine starts on a press: let go once it has, as a finger would.
    if (!car.IsStarted() && last.accelerate) held.accelerate = false;
    driver.Drive(car, held);
    last = held;
    world.Update();
    engine.audio.Update(Time::kFrameSeconds);
  }
  const Outcome outcome = !end ? Outcome::Stuck : *end ? Outcome::Won : Outcome::Wrecked;
  return {outcome, static_cast<float>(frame) / Time::kFramesPerSecond, car.carHP, car.Position().x / plan.finalXpos,
          std::remainder(car.rotation, 360.f)};
}

// The shortest, a middle and the longest road that a night offers, over many seeds. A driver who keeps the car level
// and takes the boxes slowly wins most rides on each of them, and comes home from the long ones with more of the car
// than one who keeps his foot down, whose car goes over on its roof now and then.
TEST(RideDrivingTest, ACarefulDriverWinsEveryRoadAndACarelessOneWrecksMore) {
  constexpr int kSeeds = 8;
  int carelessFlips = 0;
  for (const int price : {25, 75, 149}) {
    SCOPED_TRACE(price);
    int carefulWins = 0;
    int carelessWins = 0;
    float carefulHealth = 0;
    float carelessHealth = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const Ride careful = DriveRoad(price, seed, Careful{});
      const Ride careless = DriveRoad(price, seed, Careless{});
      carefulWins += careful.outcome == Outcome::Won;
      carelessWins += careless.outcome == Outcome::Won;
      carelessFlips += careless.outcome != Outcome::Won;
      if (careful.outcome == Outcome::Won) carefulHealth += careful.health;
      if (careless.outcome == Outcome::Won) carelessHealth += careless.health;
    }
    EXPECT_GE(carefulWins, kSeeds * 3 / 4);
    if (price > 100)
      EXPECT_GT(carefulHealth / static_cast<float>(carefulWins), carelessHealth / static_cast<float>(carelessWins));
  }
  EXPECT_GE(carelessFlips, 3);
}

}  // namespace
}  // namespace dunmere
