#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/world/Object.h"
#include "online/combat/house/Buildings.h"
#include "online/combat/house/HouseLayout.h"
#include "online/combat/house/HouseLight.h"

namespace dunmere {

/// How a house is furnished. A base has its own rooms; a raided house takes those of its kind.
struct HouseLook {
  /// A picture for each room; the base's own where it is left empty.
  std::vector<std::string> rooms;
  /// Whether its lamps still burn.
  bool isLit = true;
};

/// A base or a raided house, with the ground that it stands on. It starts with one room, and is lit by the
/// backdrop that the world has when it is first shown.
class House : public Object {
 public:
  explicit House(World& world);

  Buildings& buildings;

  /// Shows the rooms, the laboratory and the buildings of a base. Call it again after anything is built.
  void Load(const KVMRJSON& base);
  /// Shows the first `rms` rooms, with the slabs and lifts of their floors.
  void LoadRooms(int rms);
  void SetLook(HouseLook look) { look_ = std::move(look); }
  const HouseLook& Look() const { return look_; }
  int Rooms() const { return rooms_; }
  bool HasLaboratory() const { return isLaboratoryFound_ && FloorCount(rooms_) == kFloorCount; }
  bool HasRoom(int room) const { return room < rooms_ || (room == kLaboratoryRoom && HasLaboratory()); }

  /// The area of the world in which survivors and defences may be dragged.
  Rect RoomCollider() const;

  HouseLight Light() const;

 protected:
  void OnStart() override;
  void OnDraw(DrawList& list) const override;

 private:
  Object& AddFloor(int floor);

  int rooms_ = 1;
  HouseLook look_;
  bool isLaboratoryFound_ = false;
  Handle<Backdrop> backdrop_;
  /// For each floor above the ground: its slab, and the lift that leads to it.
  std::array<Object*, kFloorCount - 1> upperFloors_{};
};

}  // namespace dunmere
