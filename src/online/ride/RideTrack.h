#pragma once

#include <functional>

#include "data/tables/Looks.h"
#include "online/ride/CarController.h"
#include "online/ride/RideRoad.h"

namespace dunmere {

/// What stands on one ride's road, made in the order that a ride makes it: the road with its walls, its house and the
/// finish; the zombies; the boxes; the car.
class RideTrack {
 public:
  /// The finish stands in the house near the road's end, this far before the house's far wall.
  static constexpr float kFinishBeforeWall = 5;

  RideTrack(World& world, const RidePlan& plan, Random& random) : world_(world), plan_(plan), random_(random) {}

  void GenerateRoad();
  /// `onKilled` counts each zombie that the car runs over.
  void GenerateZombies(const ZombieData& zombieData, const std::function<void()>& onKilled);
  void GenerateBoxes();
  /// At the start, just past the left wall.
  CarController& EnableCar(const BodyParts& driver);

  const RidePlan& Plan() const { return plan_; }
  const std::vector<RoadPoint>& Points() const { return points_; }

 private:
  World& world_;
  RidePlan plan_;
  Random& random_;
  std::vector<RoadPoint> points_;
  Handle<RideRoad> road_;
};

}  // namespace dunmere
