#pragma once

#include "engine/draw/DrawList.h"
#include "engine/world/Object.h"
#include "scenery/Landscape.h"

namespace dunmere::classic {

/// Where the home's fight is: the house the zombies walk to, cut away to show its rooms and a bed for each
/// place in it, the player's raised post before it, and the three lanes worn into the road.
class HomeYard : public Object {
 public:
  /// The house's left wall, which the zombies reach.
  static constexpr float kHouseX = 6.15f;
  /// The foot of that wall, and the far end and the ridge of the house's roof.
  static constexpr Vec2 kHouseFoot{kHouseX, kRoadY - 0.42f};
  static constexpr float kHouseEnd = kHouseX + 4.34f;
  static constexpr float kHouseTop = kHouseFoot.y + 3.84f;
  /// What the view keeps in sight however narrow the window: the spikes, the yard and the whole house.
  static constexpr float kLeftEdge = -3;
  static constexpr float kRightEdge = kHouseEnd + 0.25f;

  explicit HomeYard(World& world);

  /// 0 at night, 1 by day: the lamp in the window is lit at night.
  float daylight = 1;
  /// The outdoors' light, in which the house, the post and the lanes stand.
  Color light = kWhite;
  /// Beds in the house, and how many of them are slept in.
  int beds = 0;
  int sleepers = 0;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  void DrawBeds(DrawList& list, Vec2 floor, Color indoors) const;

  const Sprite& house_;
  const Sprite& rooms_;
  const Sprite& lamp_;
  const Sprite& bed_;
  const Sprite& bunk_;
  const Sprite& blanket_;
  const Sprite& post_;
  const Sprite& lane_;
};

/// A killed zombie's loot, flying from it up to the stock.
class FlyingLoot : public Object {
 public:
  FlyingLoot(World& world, std::string_view icon);

 protected:
  void OnStart() override { Run(Fly()); }
  void OnDraw(DrawList& list) const override;

 private:
  Routine Fly();

  const Sprite& icon_;
  float alpha_ = 1;
  float scale_ = 0.6f;
};

/// The icon of a loot kind, 1 to 7.
std::string_view LootIcon(int kind);

}  // namespace dunmere::classic
