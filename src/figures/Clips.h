#pragma once

#include <functional>
#include <span>

#include "engine/anim/Animator.h"
#include "figures/Pose.h"

// Animation clips whose channels are the numbers of a Pose.

namespace dunmere {

inline constexpr int kPoseChannels = sizeof(Pose) / sizeof(float);

struct PoseKey {
  float time;
  Pose pose;
  Ease ease = Ease::InOut;
};

/// Plays once and stays at the last key.
AnimationClip KeyedClip(const std::vector<PoseKey>& keys);
inline AnimationClip StillClip(const Pose& pose) { return KeyedClip({{0, pose}}); }
/// A loop; `poseAt` gets the share of it that has passed.
AnimationClip CycleClip(float seconds, const std::function<Pose(float)>& poseAt);

/// The sum of what the animators show.
Pose SumOf(std::span<const Animator> animators);

/// A sine that swings once as `phase` goes from 0 to 1, starting `lag` later.
inline float Wave(float phase, float lag = 0) { return std::sin((phase - lag) * 2 * kPi); }

/// How the legs carry a figure.
struct Steps {
  float reach = 12;       ///< How far a foot gets ahead of the hip, and behind it.
  float grounded = 0.5f;  ///< The share of the cycle that a foot is down; less than half is a run.
  float lift1 = 6;        ///< With almost none, the foot drags.
  float lift2 = 6;
  float crouch = 2.5f;
  float bounce = 1.5f;

  /// A loop in which the feet do not slip at `speed` world units a second. `upperBody` adds the rest to each pose.
  AnimationClip Clip(float speed, const std::function<void(Pose&, float)>& upperBody) const;
};

}  // namespace dunmere
