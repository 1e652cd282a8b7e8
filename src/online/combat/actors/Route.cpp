/*
 * Picks a searching figure's next goal and works out where its lift rides end. Choose must find a
 * door before Ride has one to use, and both share the direction in targetDoorDown_.
 */
#include "online/combat/actors/Route.h"

#include "engine/world/World.h"
#include "online/combat/actors/Sight.h"

namespace dunmere {
namespace {

constexpr float kGroundFloorTop = -3;
constexpr float kSecondFloorY = -2.25f;
constexpr float kFloorSpacing = 1.53f;

}  // namespace

Object* Route::Choose(const Object& walker, Layers enemies, Layers interests) {
  door_ = nullptr;
  if (targetDoorDown_) interests &= ~kDoorLayer;
  for (const Layers layers : {enemies, kDoorLayer, kBlockLayer, kDoorDownLayer}) {
    if ((layers & (enemies | interests)) == 0) continue;
    Object* found = LookAlongFloor(walker.world.physics, walker.Position(), layers);
    if (!found) continue;
    destinationX = found->Position().x;
    door_ = dynamic_cast<LiftDoor*>(found);
    // Only a lift changes the direction; an enemy or a defence on the way leaves it alone.
    if (door_) targetDoorDown_ = layers == kDoorDownLayer;
    return found;
  }
  return nullptr;
}

float Route::Ride(float y) {
  if (const Handle<LiftDoor> door = std::exchange(door_, {})) door->Ride();
  // Going up, -3.78 leads to -2.25 and then to -0.72. Going down, -2.25 leads to -3.78, which is
  // below -3, so lifts up count again.
  if (!targetDoorDown_) return y < kGroundFloorTop ? kSecondFloorY : y + kFloorSpacing;
  y -= kFloorSpacing;
  if (y < kGroundFloorTop) targetDoorDown_ = false;
  return y;
}

}  // namespace dunmere
