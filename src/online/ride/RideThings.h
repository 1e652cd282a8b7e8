#pragma once

#include "engine/draw/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"

namespace dunmere {

/// A crate on the road, which flies when the car hits it. Far from the view, once it lies still, it is held where it
/// is until the view comes near again: nothing that moves reaches it there, and a crate left free on the road would
/// cost a test of its every contact with the road at each step of the physics.
class RideBox : public Object {
 public:
  RideBox(World& world, std::string_view picture);

  Body body;
  bool IsHeld() const { return isHeld_; }

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  const Sprite& sprite_;
  bool isHeld_ = false;
};

/// The line past which the car stops and the ride is won.
class RideFinish : public Object {
 public:
  explicit RideFinish(World& world);

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  Body body_;
  const Sprite& flag_;
};

}  // namespace dunmere
