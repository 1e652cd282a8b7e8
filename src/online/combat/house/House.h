#pragma once

#include <array>

#include "engine/world/Object.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {

/// A base or a raided house, with the ground that it stands on. It starts with one room.
class House : public Object {
 public:
  explicit House(World& world);

  /// Shows the first `rms` rooms, with the slabs and lifts of their floors.
  void LoadRooms(int rms);
  int Rooms() const { return rooms_; }

  /// The area of the world in which survivors and defences may be dragged.
  Rect RoomCollider() const;

 private:
  Object& AddFloor(int floor);

  int rooms_ = 1;
  /// For each floor above the ground: its slab, and the lift that leads to it.
  std::array<Object*, kFloorCount - 1> upperFloors_{};
};

}  // namespace dunmere
