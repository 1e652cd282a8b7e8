#pragma once

#include "classic/raid/RoomLook.h"
#include "engine/draw/DrawList.h"
#include "engine/world/Object.h"

namespace dunmere::classic {

/// The ground under the raid's map, or the inside of a raided house: a wall with its furniture, and the floor on
/// which the team and the zombies stand, under a lamp that still burns, with the corners left in the dark.
class RaidRoom : public Object {
 public:
  /// Where the wall meets the floor.
  static constexpr float kWallFoot = -2.1f;
  /// What the view keeps in sight however narrow the window: from the zombies' door to the team's corner.
  static constexpr float kLeftEdge = -8.2f;
  static constexpr float kRightEdge = 8.2f;

  explicit RaidRoom(World& world);

  void Furnish(const RoomLook& look);
  /// Back to the ground under the map.
  void Leave() { isInside_ = false; }

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  void DrawGround(DrawList& list) const;
  void DrawLight(DrawList& list) const;

  const Sprite& ground_;
  const Sprite& ceiling_;
  const Sprite& shadow_;
  const Sprite& lamp_;
  const Sprite& glow_;
  bool isInside_ = false;
  RoomLook look_;
  std::vector<const Sprite*> floors_, walls_, standing_, hanging_;
};

}  // namespace dunmere::classic
