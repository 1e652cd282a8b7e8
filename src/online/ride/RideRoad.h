#pragma once

#include "engine/draw/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"
#include "online/ride/RideRules.h"

namespace dunmere {

/// The hilly road: one chain of ground and the earth under it, with its edge drawn along the same curve, a darker layer
/// of soil following it down and stones, bricks and roots in the earth.
class RideRoad : public Object {
 public:
  RideRoad(World& world, const std::vector<RoadPoint>& points);

  const std::vector<Vec2>& Curve() const { return curve_; }
  /// The road's height at `x`, on the curve that the wheels meet.
  float HeightAt(float x) const;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  void DrawBuried(DrawList& list, const Rect& view) const;

  std::vector<Vec2> curve_;
  std::vector<const Sprite*> buried_;
  /// The edge strip's thickness at each point of the curve.
  std::vector<float> edge_;
  Body body_;
};

/// One of the invisible walls at the road's two ends.
class RideWall : public Object {
 public:
  explicit RideWall(World& world);

 private:
  Body body_;
};

}  // namespace dunmere
