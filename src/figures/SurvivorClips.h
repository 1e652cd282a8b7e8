#pragma once

#include <array>

#include "engine/anim/Animator.h"

namespace dunmere {

/// What a survivor does whatever the weapon.
struct SurvivorClips {
  static const SurvivorClips& Get();

  AnimationClip idle;
  AnimationClip walk;  ///< At one world unit a second, like `run`.
  AnimationClip run;
  AnimationClip dangle;
  AnimationClip landing;
  AnimationClip punch;
  AnimationClip death;
  /// Down on one knee behind something, the gun held ready.
  AnimationClip crouch;
  std::array<AnimationClip, 5> pastimes;  ///< In the order of `SurvivorFigure::Pastime`.
};

}  // namespace dunmere
