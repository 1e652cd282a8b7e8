#pragma once

#include "engine/anim/Animator.h"

namespace dunmere {

/// One way to handle a weapon. The first three are holds; the others are added to `aimed`.
struct GunClips {
  AnimationClip aimed;
  AnimationClip rest;
  AnimationClip limp;
  std::vector<AnimationClip> shots;  ///< Taken in turn.
  AnimationClip reload;              ///< One second long.
};

inline constexpr int kEmptyHands = 0;

/// For a `GunLayer`, or `kEmptyHands`. A jet of flame trembles where a bullet kicks.
const GunClips& GunClipsOf(int layer, bool isJet = false);

}  // namespace dunmere
