#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"

namespace dunmere {

class House;

/// One end of a lift. It stands at the height of a figure's centre, and is only ever met by casts.
class LiftDoor : public Object {
 public:
  /// `layer` is `kDoorLayer` for the lower end and `kDoorDownLayer` for the upper.
  LiftDoor(World& world, const House& house, Layers layer, Vec2 at);

  Handle<LiftDoor> otherEnd;

  /// Shows and sounds a ride from here: this door closes behind the rider, and the other opens as he arrives.
  void Ride();

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  const House& house_;
  Body body_;
  AudioSource sound_;
  /// 0 is shut and 1 wide open.
  float opening_ = 0;
  float openUntil_ = 0;
};

}  // namespace dunmere
