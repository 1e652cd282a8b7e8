#pragma once

#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"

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
  void PlanWalk();

  const House& house_;
  const Rect area_;
  ZombieFigure figure_;
  int order_ = 0;
  float timetomove_ = 0;
  float destinationX_ = 0;
  bool moving_ = false;
};

}  // namespace dunmere
