/*
 * Turns poses into animation clips, with a track for each float of a Pose that needs one.
 * KeyedClip builds the tracks from keys; CycleClip samples a function of phase into such keys, and
 * Steps::Clip supplies it with the legs of a walk or run. SumOf goes the other way and adds the
 * animators' channels into one pose.
 */
#include "figures/Clips.h"

#include <array>
#include <bit>

#include "figures/Skeleton.h"

namespace dunmere {
namespace {

using Channels = std::array<float, kPoseChannels>;

constexpr int kKeysPerCycle = 24;
/// Brings both feet nearly under the middle of the body, or every second step would look short.
constexpr Vec2 kInStep{3, 0};
constexpr float kDraggingLift = 2;
constexpr float kDraggingToe = -38;
constexpr float kPushOffToe = -30;

struct Foot {
  Vec2 place;
  float toe = 0;
};

Foot FootAt(float phase, float lift, const Steps& steps) {
  // On the ground the foot goes back evenly: with reach 12 and grounded 0.5, x is 12 at phase 0, 0
  // at 0.25 and nears -12 at 0.5, where the swing takes over.
  if (phase < steps.grounded) return {{steps.reach * (1 - 2 * phase / steps.grounded), 0}};
  const float swing = (phase - steps.grounded) / (1 - steps.grounded);
  const float arc = std::sin(swing * kPi);
  const float x = -steps.reach * std::cos(swing * kPi);
  if (lift <= kDraggingLift) return {{x, arc * 5}, kDraggingToe * arc};
  return {{x, lift * arc}, kPushOffToe * Wave(swing) * (1 - swing / 2)};
}

}  // namespace

// Needs at least one key, as the last gives the length.
AnimationClip KeyedClip(const std::vector<PoseKey>& keys) {
  AnimationClip clip{.length = keys.back().time};
  for (int channel = 0; channel < kPoseChannels; ++channel) {
    Track track{channel};
    for (const PoseKey& key : keys)
      track.keys.push_back({key.time, std::bit_cast<Channels>(key.pose)[channel], key.ease});
    const float first = track.keys.front().value;
    const bool isStill = std::ranges::all_of(track.keys, [&](const Track::Key& key) { return key.value == first; });
    // Values of 0, 0, 0 give no track, 4, 4, 4 a single key, and 0, 5, 0 all three.
    if (isStill) track.keys.resize(1);
    if (!isStill || first != 0) clip.tracks.push_back(std::move(track));
  }
  return clip;
}

AnimationClip CycleClip(float seconds, const std::function<Pose(float)>& poseAt) {
  std::vector<PoseKey> keys;
  for (int i = 0; i <= kKeysPerCycle; ++i) {
    // The last key takes phase 0 again, so the loop closes without a jump.
    const float phase = static_cast<float>(i % kKeysPerCycle) / kKeysPerCycle;
    keys.push_back({seconds * static_cast<float>(i) / kKeysPerCycle, poseAt(phase), Ease::Linear});
  }
  AnimationClip clip = KeyedClip(keys);
  clip.loops = true;
  return clip;
}

Pose SumOf(std::span<const Animator> animators) {
  Channels sum{};
  for (const Animator& animator : animators) {
    for (int channel = 0; channel < kPoseChannels; ++channel) sum[channel] += animator[channel];
  }
  return std::bit_cast<Pose>(sum);
}

AnimationClip Steps::Clip(float speed, const std::function<void(Pose&, float)>& upperBody) const {
  // A grounded foot covers twice the reach in its share of the cycle, so a whole cycle travels 2 *
  // 12 / 0.5 = 48 drawing units with the defaults. The speed must be above zero.
  const float seconds = 2 * reach / grounded * kDrawingUnit / speed;
  // A walker is highest over the standing foot; a runner is lowest there.
  const float rise = grounded < 0.5f ? -bounce : bounce;
  return CycleClip(seconds, [&](float phase) {
    const Foot near = FootAt(phase, lift1, *this);
    const Foot far = FootAt(std::fmod(phase + 0.5f, 1.f), lift2, *this);
    // The cosine peaks in the middle of each foot's time on the ground: with grounded 0.5, at
    // phases 0.25 and 0.75.
    Pose pose{.hip = {0, rise * std::cos((2 * phase - grounded) * 2 * kPi) - crouch},
              .foot1 = near.place + kInStep,
              .foot2 = far.place - kInStep,
              .toe1 = near.toe,
              .toe2 = far.toe};
    upperBody(pose, phase);
    return pose;
  });
}

}  // namespace dunmere
