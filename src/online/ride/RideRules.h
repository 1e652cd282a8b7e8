#pragma once

#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "data/records/KVMRJSON.h"
#include "online/outing/settlement/Settlement.h"

namespace dunmere {

class Random;

/// Where the road starts, and the band of heights that its hills keep to.
inline constexpr float kRideStartX = -17;
inline constexpr float kRideFlatY = -4.5f;
inline constexpr float kRideMinY = -4.5f;
inline constexpr float kRideMaxY = -3;

/// What the night's road is, once it is paid for.
struct RidePlan {
  /// The fuel that it cost, which is also its length.
  int lostFuel = 0;
  float startXpos = kRideStartX;
  float finalXpos = 0;
  int nPoints = 0;
  int boxesCount = 0;
  int zCount = 0;

  /// From the start to the finish line's x.
  float RaceDistance() const { return std::abs(startXpos - finalXpos); }
};

/// Pays the chosen road's fuel and closes all three roads for the night. Nothing, and no change, when the chosen road
/// is not one that can be driven: not one of the three, or driven already.
std::optional<RidePlan> PayRoad(KVMRJSON& base, Random& random);

struct RoadPoint {
  Vec2 position;
  /// How thick the road's edge strip is drawn there.
  float height = 1;
  /// Its tangent follows its two neighbours; otherwise the road meets it at an angle.
  bool isSmooth = false;
};

/// The hilly road: two points under the start, `nPoints` between the end walls, the first four and the last five of
/// them flat, and two past the finish.
std::vector<RoadPoint> GenerateRoad(const RidePlan& plan, Random& random);
/// The gap between two generated points.
float StepX(const RidePlan& plan);

/// The points that zombies stand on, in the order that they are filled.
std::vector<int> ZombiePoints(int pointCount, int zCount, Random& random);
/// Where a box goes: a point of the road, how far it is turned and whether it is mirrored.
struct BoxPlace {
  int point = 0;
  float degrees = 0;
  bool isMirrored = false;
};
std::vector<BoxPlace> BoxPlaces(int pointCount, int boxesCount, Random& random);
/// Of the house at the far end: the last but one generated point, where its far wall stands.
int HousePoint(int pointCount);
/// The house's rooms that are lit, and in each the three spots of loot that show.
struct RideHouseLook {
  int rooms = 1;
  std::vector<bool> loot;
};
RideHouseLook DrawRideHouse(Random& random);

/// A won ride's finds, in the order that they are shown, with what they add to the record.
Settlement TakeWinnings(KVMRJSON& base, float raceDistance, Random& random);
/// A lost ride: the driver and his gun are gone, and count as neither a loss nor a task.
Settlement LoseDriver(KVMRJSON& base, int driverID);

}  // namespace dunmere
