#pragma once

#include "engine/draw/Sprite.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"

namespace dunmere {

/// A crate on the road, which flies when the car hits it.
class RideBox : public Object {
 public:
  RideBox(World& world, std::string_view picture);

  Body body;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  const Sprite& sprite_;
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
