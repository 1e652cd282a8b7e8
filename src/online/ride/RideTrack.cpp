#include "online/ride/RideTrack.h"

#include "core/Random.h"
#include "data/rules/OnlineHelpers.h"
#include "engine/world/World.h"
#include "online/ride/OnlineZombieRide.h"
#include "online/ride/RideScenery.h"
#include "online/ride/RideThings.h"

namespace dunmere {
namespace {

constexpr float kCarStartGap = 2.4f;
/// The wheels just clear the road.
constexpr float kCarLift = 1.02f;
constexpr float kBoxLift = 1;
/// Zombies keep this many gaps between points away from each wall.
constexpr float kWanderMargin = 4;
constexpr std::string_view kBoxes[] = {"ride/crate", "ride/crate_long", "ride/barrel"};

}  // namespace

void RideTrack::GenerateRoad() {
  points_ = dunmere::GenerateRoad(plan_, random_);
  road_ = world_.Spawn<RideRoad>(points_);
  world_.Spawn<RideWall>().position = {plan_.startXpos, 0};
  world_.Spawn<RideWall>().position = {plan_.finalXpos, 0};
  RideHouse& house = world_.Spawn<RideHouse>(DrawRideHouse(random_));
  house.position = points_[HousePoint(static_cast<int>(points_.size()))].position;
  RideFinish& finish = world_.Spawn<RideFinish>();
  finish.SetParent(&house);
  finish.position = {-kFinishBeforeWall, 0};
}

void RideTrack::GenerateZombies(const ZombieData& zombieData, const std::function<void()>& onKilled) {
  const float stepX = StepX(plan_);
  for (const int point : ZombiePoints(static_cast<int>(points_.size()), plan_.zCount, random_)) {
    const Vec2 at = points_[point].position;
    const Vec2 previous = (points_[point - 1].position - at).Normalized();
    const Vec2 next = (points_[point + 1].position - at).Normalized();
    const int skin = random_.Range(0, 50);
    auto& zombie = world_.Spawn<OnlineZombieRide>(zombieData[skin], plan_.startXpos + kWanderMargin * stepX,
                                                  plan_.finalXpos - kWanderMargin * stepX);
    // Upright on the slope that it stands on.
    const float a = OnlineHelpers::Angle({0, 1}, previous);
    const float b = OnlineHelpers::Angle(previous, next);
    zombie.rotation = a + b / 2 + (b > 0 ? 180.f : 0.f);
    zombie.position = {at.x, road_.Get()->HeightAt(at.x) - Figure::kFeet};
    zombie.onKilled = onKilled;
  }
}

void RideTrack::GenerateBoxes() {
  for (const BoxPlace& place : BoxPlaces(static_cast<int>(points_.size()), plan_.boxesCount, random_)) {
    RideBox& box = world_.Spawn<RideBox>(random_.Pick(kBoxes));
    box.position = points_[place.point].position + Vec2{0, kBoxLift};
    box.rotation = place.degrees;
    box.scale = {place.isMirrored ? -1.f : 1.f, 1};
  }
}

CarController& RideTrack::EnableCar(const BodyParts& driver) {
  CarController& car = world_.Spawn<CarController>(driver);
  const float x = plan_.startXpos + kCarStartGap;
  car.PlaceAt({x, road_.Get()->HeightAt(x) + kCarLift});
  return car;
}

}  // namespace dunmere
