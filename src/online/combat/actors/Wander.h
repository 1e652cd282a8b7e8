#pragma once

#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"

namespace dunmere {

/// How a zombie with nothing to fight passes its time: it stands a while, shuffles to another spot of its stretch of
/// ground, facing where it goes, and stands again.
class Wander {
 public:
  struct Habits {
    float shortestRest = 0;
    float longestRest = 0;
    /// World units a second.
    float speed = 0;
    /// How much larger than itself the figure is drawn.
    float size = 1;
  };

  /// Between `left` and `right`.
  Wander(Object& self, ZombieFigure& figure, Habits habits, float left, float right);

  /// Picks the next spot and when to set out for it, and turns that way.
  void PlanWalk();
  /// Sets out once the rest is over, and rests again on arrival.
  void Update();

 private:
  Object& self_;
  ZombieFigure& figure_;
  const Habits habits_;
  const float left_;
  const float right_;
  float timetomove_ = 0;
  float destinationX_ = 0;
  bool moving_ = false;
};

}  // namespace dunmere
