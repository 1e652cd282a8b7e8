#pragma once

#include <optional>

#include "figures/Pose.h"

namespace dunmere {

/// One unit of a pose or a drawing, in world units.
inline constexpr float kDrawingUnit = 0.01f;
/// The upper and the lower half of every arm and leg, as drawn in assets/art/_figure.
inline constexpr float kBoneLength = 14;
/// Where the soles are, from the figure's centre.
inline constexpr float kGround = -65.5f;

struct Limb {
  Vec2 root;
  Vec2 joint;
  Vec2 end;  ///< The hand's centre, or the ankle.
};

/// Where everything is for one pose, from the figure's centre and in the pose's units.
struct Skeleton {
  /// `foreGrip` is where the far hand goes on the gun, from its grip; without one that hand is free.
  Skeleton(const Pose& pose, float aim, std::optional<Vec2> foreGrip);

  Transform body;
  Transform head;
  Transform gun;
  Limb arm1;
  Limb arm2;
  Limb leg1;
  Limb leg2;
};

}  // namespace dunmere
