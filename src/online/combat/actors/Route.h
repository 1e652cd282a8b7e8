#pragma once

#include "online/combat/Layers.h"
#include "online/combat/house/LiftDoor.h"

namespace dunmere {

/// Where a figure that searches a house walks next.
class Route {
 public:
  /// Up through the lifts, for the defences of the top floor, and down again.
  static constexpr Layers kWholeHouse = kDoorLayer | kBlockLayer | kDoorDownLayer;
  /// Where one ends up who finds nothing.
  static constexpr float kFarEndX = 7.69f;

  float destinationX = 0;

  /// Heads for the first that there is on this floor: an enemy, a lift up, a defence, a lift down. Of the last three
  /// only those in `interests` count. Gives null, and changes no destination, when there is nothing.
  Object* Choose(const Object& walker, Layers enemies, Layers interests = kWholeHouse);

  /// The destination, if it is a lift.
  LiftDoor* TargetDoor() const { return door_.Get(); }
  /// Takes that lift from the height `y`, and gives the height at which one steps out.
  float Ride(float y);

 private:
  Handle<LiftDoor> door_;
  /// Lifts up are passed by until the ground floor is reached.
  bool targetDoorDown_ = false;
};

}  // namespace dunmere
