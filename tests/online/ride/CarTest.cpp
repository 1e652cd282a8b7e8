#include <gtest/gtest.h>

#include "data/tables/Looks.h"
#include "online/ride/CarController.h"
#include "online/ride/OnlineZombieRide.h"
#include "online/ride/RideRoad.h"
#include "online/ride/RideScenery.h"
#include "online/ride/RideThings.h"
#include "online/ride/RideTrack.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

constexpr float kRoadY = -4.5f;

/// A flat road from x -30 to 480, a car at x 0 that has not started, and a log of how its rides ended.
class CarTest : public WorldTest {
 protected:
  CarTest() {
    std::vector<RoadPoint> points{{{-35, -6}}, {{-35, kRoadY}}};
    for (float x = -30; x <= 480; x += 5) points.push_back({{x, kRoadY}});
    points.push_back({{485, kRoadY}});
    points.push_back({{485, -6}});
    world.Spawn<RideRoad>(points);
    car.PlaceAt({0, kRoadY + 0.9f});
    car.rideComlete = [this](bool isWin) { ends.push_back(isWin); };
    car.zombieKilled = [this] { ++kills; };
    world.camera.position = {5, -2};
    RunSeconds(1);
  }

  /// Started, and at full throttle.
  void Drive() {
    car.CarAccelerate();
    RunSeconds(2);
    ASSERT_TRUE(car.IsStarted());
    car.CarAccelerate();
  }
  OnlineZombieRide& ZombieAt(float x) {
    auto& zombie = world.Spawn<OnlineZombieRide>(zombies[4], x, x);
    zombie.position = {x, kRoadY - Figure::kFeet};
    return zombie;
  }
  void FinishAt(float x) { world.Spawn<RideFinish>().position = {x, kRoadY}; }

  PeopleData people;
  ZombieData zombies;
  CarController& car = world.Spawn<CarController>(people[3]);
  std::vector<bool> ends;
  int kills = 0;
};

TEST_F(CarTest, TheFirstPressOfThePedalOnlyStartsTheEngine) {
  car.CarDecelerate();
  car.CarRotateLeft();
  EXPECT_FALSE(car.IsMoving());
  EXPECT_FALSE(car.IsRotated());
  car.CarAccelerate();
  EXPECT_TRUE(car.IsStarting());
  RunSeconds(2);
  EXPECT_TRUE(car.IsStarted());
  EXPECT_FALSE(car.IsMoving()) << "held through the start, the pedal does nothing";
  EXPECT_LT(car.Speed(), 0.1f);
  car.CarAccelerate();
  RunSeconds(2);
  EXPECT_GT(car.Position().x, 2);
  EXPECT_GT(car.EnginePitch(), 1.2f);
  car.CarStop();
  EXPECT_EQ(car.EnginePitch(), 1);
}

struct Crash {
  float speed;
  float cost;
};

class CarCrashTest : public CarTest, public testing::WithParamInterface<Crash> {};

// The car falls on its roof from the height at which it meets the road at that speed.
TEST_P(CarCrashTest, ACrashCostsAQuarterOfItsSpeed) {
  const auto [speed, cost] = GetParam();
  const float height = speed * speed / (2 * 9.81f);
  CarController& falling = world.Spawn<CarController>(people[3]);
  falling.rotation = 180;
  falling.PlaceAt({20, kRoadY + 0.8f + height});
  // The first blow: a car that bounces meets the road again, slower.
  for (int frame = 0; frame < 90 && falling.carHP == 100; ++frame) RunFrames(1);
  EXPECT_NEAR(100 - falling.carHP, cost, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, CarCrashTest, testing::Values(Crash{1.5f, 0}, Crash{8, 2}, Crash{12, 3}));

TEST_F(CarTest, EachZombieAndBoxCostsOneAndAZombieIsHitOnce) {
  Drive();
  OnlineZombieRide& zombie = ZombieAt(6);
  RideBox& box = world.Spawn<RideBox>("ride/crate");
  box.position = {14, kRoadY + 0.36f};
  const Handle<RideBox> boxHandle(box);
  RunSeconds(6);
  EXPECT_TRUE(zombie.IsDead());
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(boxHandle) << "a box that is hit flies apart";
  EXPECT_FLOAT_EQ(car.carHP, 98);
  // Back over the corpse: it is debris now.
  car.CarDecelerate();
  RunSeconds(6);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(car.carHP, 98);
  // It came down on the road, and sleeps there at rest with every limb, torn off or not.
  car.CarStop();
  RunSeconds(10);
  EXPECT_TRUE(zombie.IsSleep());
  EXPECT_NEAR(zombie.Position().y, kRoadY, 1);
  for (const ZombieDrop* limb : zombie.Drops()) {
    EXPECT_TRUE(limb->IsSleep());
    EXPECT_NEAR(limb->Position().y, kRoadY, 1);
  }
}

// The blow throws the body up and on, twice as steeply as far, and sets it turning no more than its limbs pull it.
TEST_F(CarTest, ARunOverZombieIsThrownUpAndOnWithoutASpin) {
  OnlineZombieRide& zombie = ZombieAt(30);
  const Vec2 from = zombie.Position();
  zombie.MakeRagdoll({4, -3});
  RunFrames(6);
  const Vec2 moved = zombie.Position() - from;
  EXPECT_GT(moved.x, 0.05f);
  EXPECT_GT(moved.y, moved.x) << "upwards, whatever the car's own fall";
  EXPECT_LT(std::abs(zombie.rotation), 30.f);
}

// Parts come off only once the car is below half its health, a quarter of the hits then, until none is left.
TEST_F(CarTest, ABadlyHurtCarLosesItsPartsOneHitAtATime) {
  const struct {
    float health;
    int zombies;
    int partsLeft;
  } cases[] = {{100, 20, 6}, {49, 40, 0}};
  for (const auto& [health, zombies, partsLeft] : cases) {
    SCOPED_TRACE(health);
    CarController& hurt = world.Spawn<CarController>(people[3]);
    const float start = 200 * (health < 50 ? 2.f : 1.f);
    hurt.PlaceAt({start, kRoadY + 0.9f});
    hurt.carHP = health;
    for (int i = 0; i < zombies; ++i) ZombieAt(start + 4 + 1.5f * static_cast<float>(i));
    world.camera.position.x = start;
    RunSeconds(0.5f);
    hurt.CarAccelerate();
    RunSeconds(2);
    hurt.CarAccelerate();
    RunSeconds(20);
    EXPECT_FLOAT_EQ(hurt.carHP, health - static_cast<float>(zombies));
    EXPECT_EQ(hurt.PartsLeft(), partsLeft);
  }
  EXPECT_EQ(world.FindAll<CarDebris>().size(), 6u);
}

TEST_F(CarTest, AtNoHealthTheCarBurnsForTwoSecondsAndBlowsUp) {
  Drive();
  car.carHP = 1;
  ZombieAt(4);
  RunSeconds(0.8f);
  ASSERT_TRUE(car.IsDead());
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(car.HealthBar(), 0);
  RunSeconds(1.8f);
  EXPECT_TRUE(ends.empty());
  RunSeconds(0.5f);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_FALSE(car.AreButtonsShown());
  for (const CarWheel* wheel : world.FindAll<CarWheel>()) EXPECT_EQ(wheel->tint, (Color{0.3f, 0.3f, 0.3f, 1}));
  // Further crashes change nothing, not even the bar.
  car.TakeDamage(10);
  RunSeconds(5);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_EQ(car.HealthBar(), 0);
}

// One ride is won or lost, never both: a burning car that rolls over the finish has not won, and a car past the finish
// no longer dies of what it hits.
TEST_F(CarTest, ABurningCarThatCrossesTheFinishHasLost) {
  car.carHP = 1;
  ZombieAt(3);
  FinishAt(6);
  Drive();
  RunSeconds(10);
  EXPECT_TRUE(car.IsDead());
  EXPECT_FALSE(car.HasFinished());
  EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(CarTest, ACarPastTheFinishNoLongerDies) {
  car.carHP = 1;
  FinishAt(6);
  ZombieAt(7);
  Drive();
  RunSeconds(10);
  EXPECT_LE(car.carHP, 0) << "the zombie was hit";
  EXPECT_FALSE(car.IsDead());
  EXPECT_EQ(car.HealthBar(), 1) << "the ride was decided before the hit";
  EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(CarTest, AWonRideEndsOnceTheCarHasRolledOut) {
  Drive();
  FinishAt(6);
  car.CarRotateLeft();
  RunSeconds(2.5f);
  EXPECT_TRUE(car.HasFinished());
  EXPECT_FALSE(car.AreButtonsShown());
  EXPECT_FALSE(car.IsRotated()) << "a tilt button hidden while held would turn the car for ever";
  EXPECT_TRUE(ends.empty() || car.Speed() < 1.5f);
  RunSeconds(5);
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_LT(car.Speed(), 1.5f);
  EXPECT_LT(std::abs(car.rotation), 30.f);
  // The hidden pedals are dead.
  car.CarAccelerate();
  RunSeconds(2);
  EXPECT_FALSE(car.IsMoving());
}

TEST_F(CarTest, AZombieOffScreenNeitherWalksNorCalls) {
  OnlineZombieRide& far = ZombieAt(60);
  far.leftDestX = 40;
  far.rightDestX = 70;
  OnlineZombieRide& near = ZombieAt(8);
  near.leftDestX = -20;
  near.rightDestX = 20;
  RunSeconds(17);
  EXPECT_EQ(far.Position().x, 60);
  EXPECT_FALSE(far.Sound().IsSounding());
  EXPECT_NE(near.Position().x, 8) << "it has had time to set off";
}

TEST_F(CarTest, ACrateFarFromTheViewIsHeldOnceItLiesStillAndLetGoWhenTheViewComesNear) {
  constexpr float kLying = kRoadY + 0.35f;
  RideBox& near = world.Spawn<RideBox>("ride/crate");
  near.position = {10, kLying};
  RideBox& far = world.Spawn<RideBox>("ride/crate");
  far.position = {120, kRoadY + 3};
  RunSeconds(0.2f);
  EXPECT_FALSE(far.IsHeld()) << "not while it falls";
  RunSeconds(3);
  EXPECT_TRUE(far.IsHeld());
  EXPECT_NEAR(far.Position().y, kLying, 0.05f) << "it came down first";
  EXPECT_FALSE(near.IsHeld());
  world.camera.position.x = 110;
  RunSeconds(0.1f);
  EXPECT_FALSE(far.IsHeld());
  EXPECT_TRUE(near.IsHeld()) << "left behind";
  RunSeconds(2);
  EXPECT_NEAR(far.Position().y, kLying, 0.05f) << "let go, it lies where it was";
}

using RideTrackTest = WorldTest;

// The house stands on the last but one point of the road, short of the end wall, and the finish is in it.
TEST_F(RideTrackTest, TheHouseStandsOnTheLastButOnePointWithTheFinishInIt) {
  for (const int price : {25, 149}) {
    SCOPED_TRACE(price);
    World track{engine};
    KVMRJSON base;
    base.rds = {price, 0, 0};
    RideTrack road(track, *PayRoad(base, engine.random), engine.random);
    road.GenerateRoad();
    const std::vector<RoadPoint>& points = road.Points();
    const Vec2 last = points[points.size() - 4].position;
    ASSERT_EQ(track.FindAll<RideHouse>().size(), 1u);
    EXPECT_EQ(track.FindAll<RideHouse>()[0]->Position(), last);
    EXPECT_LT(last.x, road.Plan().finalXpos);
    ASSERT_EQ(track.FindAll<RideFinish>().size(), 1u);
    EXPECT_EQ(track.FindAll<RideFinish>()[0]->Position(), (last - Vec2{RideTrack::kFinishBeforeWall, 0}));
  }
}

}  // namespace
}  // namespace dunmere
