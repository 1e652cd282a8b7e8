#pragma once

#include <vector>

#include "online/city/building/OnlineRoom.h"

namespace dunmere {

/// The building of one city trip, room by room as its plan has it, with its walls and the street in front of it.
///
/// Spawn it with `world.Spawn<CityBuilding>(context, plan)`; its rooms come with it.
class CityBuilding : public Object {
 public:
  CityBuilding(World& world, CityRoomContext& context, CityPlan plan);

  const CityPlan plan;

  OnlineRoom& Entrance() const { return *Find(CityPlan::kEntrance); }
  /// Null where the plan has no room.
  OnlineRoom* Find(const CityCell& cell) const;
  const std::vector<OnlineRoom*>& Rooms() const { return rooms_; }
  /// Round every room, the street and the sky above the top one.
  Rect Bounds() const;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  /// The stars, and the street's other buildings.
  void DrawNight(DrawList& list) const;

  const Sprite& soil_;
  std::vector<std::vector<OnlineRoom*>> topRooms_;
  std::vector<std::vector<OnlineRoom*>> bottomRooms_;
  std::vector<OnlineRoom*> rooms_;
  /// The building's outline above ground, left to right.
  std::vector<Vec2> outline_;
  struct Star {
    /// Above the street.
    Vec2 at;
    float size;
    float pace;
  };
  std::vector<Star> stars_;
  float groundRight_ = 0;
};

}  // namespace dunmere
