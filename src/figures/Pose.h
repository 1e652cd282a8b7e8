#pragma once

#include "core/Geometry.h"

namespace dunmere {

/// How a figure stands at one moment. Poses add up, so a recoil can be laid over a walk; all zero is upright.
///
/// Lengths are in drawing units (hundredths of a world unit), x is the way the figure faces and y is up. Angles are
/// degrees; a positive one lifts what points forward and tips back what points up. 1 is the near limb, 2 the far one.
struct Pose {
  Vec2 hip;
  float lean = 0;
  float nod = 0;  ///< The head's own angle, whatever the lean.
  Vec2 head;      ///< Off the neck.
  Vec2 foot1;     ///< From where it stands at rest. Knees and elbows follow by themselves.
  Vec2 foot2;
  float toe1 = 0;
  float toe2 = 0;
  Vec2 hand1;  ///< From its shoulder. It holds the gun's grip.
  Vec2 hand2;
  float gun = 0;
  Vec2 slide;       ///< The far hand, from the gun's fore grip and along the gun.
  float letGo = 0;  ///< 1 takes the far hand off the gun, to `hand2`.
  float pump = 0;   ///< 1 is a shotgun's pump or lever fully worked.
};

}  // namespace dunmere
