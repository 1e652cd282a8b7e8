#pragma once

#include "figures/ZombieFigure.h"

namespace dunmere {

struct ZombieClips {
  static const ZombieClips& Of(Gait gait);

  AnimationClip idle;
  AnimationClip walk;
  AnimationClip attack;  ///< Added to `idle`.
  AnimationClip death;
};

}  // namespace dunmere
