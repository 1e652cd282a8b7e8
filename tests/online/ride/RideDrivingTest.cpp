#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "RideDrivers.h"
#include "core/Folders.h"
#include "core/Math.h"
#include "engine/world/World.h"
#include "online/ride/RideHud.h"
#include "online/ride/RideTrack.h"

namespace dunmere {
namespace {

enum class Outcome { Won, Wrecked, Stuck };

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
// and backs off what it cannot climb wins every ride; the long road's zombies and boxes cost most of the car. Drivers
// who keep their foot down, with or without tilting at random, lose a share of the longer rides: what they lose is
// printed for each road, seed by seed, as a measure of the tuning rather than a bound on it.
TEST(RideDrivingTest, ACarefulDriverWinsEveryRoad) {
  constexpr int kSeeds = 8;
  int carelessLosses = 0;
  for (const int price : {25, 75, 149}) {
    SCOPED_TRACE(price);
    std::string flat;
    std::string tilting;
    float health = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const Ride careful = DriveRoad(price, seed, Careful{});
      health += careful.health / kSeeds;
      EXPECT_EQ(careful.outcome, Outcome::Won) << "seed " << seed;
      if (price > 100) EXPECT_LT(careful.health, 50) << "seed " << seed;
      for (auto [rides, outcome] : {std::pair{&flat, DriveRoad(price, seed, Careless{}).outcome},
                                    std::pair{&tilting, DriveRoad(price, seed, Tilting{seed}).outcome}}) {
        carelessLosses += outcome != Outcome::Won;
        *rides += outcome == Outcome::Won ? 'W' : outcome == Outcome::Wrecked ? 'X' : 'S';
      }
    }
    const auto lost = [](const std::string& rides) {
      return std::ranges::count_if(rides, [](char c) { return c != 'W'; });
    };
    std::printf(
        "road %d, seeds 1-%d: carefully won with %.0f health on average; flat out lost %td (%s), tilting at random "
        "lost "
        "%td (%s); W won, X wrecked, S stuck\n",
        price, kSeeds, health, lost(flat), flat.c_str(), lost(tilting), tilting.c_str());
  }
  EXPECT_GT(carelessLosses, 0);
}

}  // namespace
}  // namespace dunmere
