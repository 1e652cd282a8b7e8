#pragma once

#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"
#include "online/combat/actors/Wander.h"

namespace dunmere {

class House;

/// A penned zombie, which now and then shuffles to another spot. Decoration only.
class ZagonZombie : public Object {
 public:
  /// Its centre stays within `area`.
  ZagonZombie(World& world, const House& house, const BodyParts& look, const Rect& area);

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  const House& house_;
  ZombieFigure figure_;
  Wander wander_;
  int order_ = 0;
};

}  // namespace dunmere
