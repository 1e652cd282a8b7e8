#pragma once

#include "engine/world/Object.h"
#include "online/ride/RideRules.h"
#include "scenery/Sky.h"

namespace dunmere {

/// How the ride's evening looks: the sky's light and the colours of the layers under it.
inline constexpr float kRideDaylight = 0.55f;

/// The sky behind the ride, and the black that the ride fades in from.
class RideBackdrop : public Object {
 public:
  explicit RideBackdrop(World& world);

  /// 1 hides everything.
  float block = 1;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  Sky sky_;
};

/// A background layer that follows the camera at a share of its pace, so that the far city hardly moves.
class ParallaxRide : public Object {
 public:
  ParallaxRide(World& world, const StripPlan& plan, float parallaxEffect, Color color);

  float parallaxEffect;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  Strip strip_;
  Color color_;
  float length_ = 0;
  float startPos_ = 0;
};

/// The house at the far end of the road: lit rooms, loot in their windows, and the end wall inside it.
class RideHouse : public Object {
 public:
  RideHouse(World& world, const RideHouseLook& look);

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  const Sprite& front_;
  const Sprite& window_;
  std::vector<const Sprite*> loot_;
  RideHouseLook look_;
};

/// Follows the car a little ahead of it, and shakes when the car blows up.
class RideCamera : public Object {
 public:
  explicit RideCamera(World& world) : Object(world) {}

  /// How far ahead of the car the view looks.
  float camOffset = 2;
  Handle<Object> car;

  /// The view keeps to the road between its walls.
  void SetRoad(float startX, float finalX) {
    startX_ = startX;
    finalX_ = finalX;
  }
  void DoShake(float intencity);
  /// Sizes the view to the window: the road's hills in its lower third, and always enough of the road ahead and behind
  /// the car, so that a tall window shows more sky and earth rather than less road.
  void Fit();

 protected:
  void OnFixedUpdate() override;
  void OnUpdate() override;

 private:
  float startX_ = kRideStartX;
  float finalX_ = 0;
  bool isShaking_ = false;
  float shakeStep_ = 0;
  float shakeTime_ = 0;
  Vec2 originalPos_;
};

}  // namespace dunmere
