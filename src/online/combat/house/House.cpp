/*
 * Spawns the ground, its end walls and the upper floors once, in the constructor, with each
 * floor's slab and lift doors under a group object. Changing the number of rooms then only
 * switches those groups on or off. The pictures are not kept: DrawHouse reads the rooms, the look
 * and the laboratory afresh each frame.
 */
#include "online/combat/house/House.h"

#include "data/records/KVMRJSON.h"
#include "engine/world/World.h"
#include "online/combat/Layers.h"
#include "online/combat/house/HouseDrawing.h"
#include "online/combat/house/LiftDoor.h"
#include "scenery/Backdrop.h"

namespace dunmere {
namespace {

/// Of the ground and its end walls: enough that nothing falls or is pushed through.
constexpr float kSolidDepth = 2;
constexpr float kEndWallTop = 10;

/// The episode of the global quest from which the top floor holds the laboratory.
constexpr int kLaboratoryEpisode = 4;

static_assert(kGroundY == kRoadY);

class Solid : public Object {
 public:
  Solid(World& world, Object& parent, Layers layer, const Rect& box)
      : Object(world), body_(*this, {.layer = layer, .size = box.Size()}) {
    position = box.Centre();
    SetParent(&parent);
  }

 private:
  Body body_;
};

}  // namespace

House::House(World& world) : Object(world), buildings(world.Spawn<Buildings>(*this)) {
  world.engine.atlases.Preload("house");
  for (const Rect& box : {Rect{{kGroundLeft, kGroundY - kSolidDepth}, {kGroundRight, kGroundY}},
                          Rect{{kGroundLeft - kSolidDepth, kGroundY}, {kGroundLeft, kEndWallTop}},
                          Rect{{kGroundRight, kGroundY}, {kGroundRight + kSolidDepth, kEndWallTop}}}) {
    world.Spawn<Solid>(*this, kGroundLayer, box);
  }
  // LoadRooms dereferences each of these pointers, so the floors must exist before it first runs.
  // The ground floor has no entry, hence the shift by one.
  for (int floor = 1; floor < kFloorCount; ++floor) upperFloors_[floor - 1] = &AddFloor(floor);
  LoadRooms(1);
}

// Builds what comes and goes with one upper floor. Both lift doors belong to its group, even the
// lower one, so no working lift leads to a floor that is not there. For floor 1 they stand at x
// 7.6, with centres at -3.795 and -2.234.
Object& House::AddFloor(int floor) {
  Object& group = world.Spawn();
  group.SetParent(this);
  world.Spawn<Solid>(group, kRoomsLayer,
                     Rect{{kHouseLeft - kSlabOverhang, kFloorY[floor] - kSlabThickness},
                          {kHouseRight + kSlabOverhang, kFloorY[floor]}});

  const float x = kLiftX[floor - 1];
  auto& up = world.Spawn<LiftDoor>(*this, kDoorLayer, Vec2{x, kFloorY[floor - 1] + kStandingHeight});
  auto& down = world.Spawn<LiftDoor>(*this, kDoorDownLayer, Vec2{x, kFloorY[floor] + kStandingHeight});
  up.otherEnd = down;
  down.otherEnd = up;
  up.SetParent(&group);
  down.SetParent(&group);
  return group;
}

void House::Load(const KVMRJSON& base) {
  LoadRooms(base.rms);
  isLaboratoryFound_ = base.gle >= kLaboratoryEpisode;
  buildings.Load(base);
}

void House::LoadRooms(int rms) {
  // Zero or less still gives one room. With 3 rooms FloorCount is 2, so floor 1 is active and
  // floors 2 and 3 are not.
  rooms_ = std::clamp(rms, 1, kMaxRooms);
  for (int floor = 1; floor < kFloorCount; ++floor) upperFloors_[floor - 1]->SetActive(floor < FloorCount(rooms_));
}

Rect House::RoomCollider() const { return PlacingArea(rooms_).Moved(Position()); }

HouseLight House::Light() const { return HouseLight::Under(backdrop_.Get()); }

void House::OnStart() {
  if (const auto found = world.FindAll<Backdrop>(); !found.empty()) backdrop_ = found.front();
}

void House::OnDraw(DrawList& list) const { DrawHouse(HousePainter(list, *this), *this); }

}  // namespace dunmere
