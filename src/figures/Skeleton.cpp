#include "figures/Skeleton.h"

namespace dunmere {
namespace {

constexpr Vec2 kHip{0, -28};
constexpr float kAnkleHeight = kHip.y - 2 * kBoneLength;

// On the body, from the hip.
constexpr Vec2 kNeck{1, 33};
constexpr Vec2 kShoulder1{-6, 26.5f};
constexpr Vec2 kShoulder2{6, 27};
constexpr Vec2 kSocket1{-4.5f, 0};
constexpr Vec2 kSocket2{4.5f, 0};

/// The shares of the aim that the body and the head follow.
constexpr float kBodyFollow = 0.25f;
constexpr float kHeadFollow = 0.6f;
/// Hands that followed an upward aim all the way would vanish behind the head.
constexpr float kHandsFollowUp = 0.45f;

/// A limb cannot fold flat.
constexpr float kShortestReach = 7;
constexpr float kLongestReach = 2 * kBoneLength;

enum class Bend { Elbow = -1, Knee = 1 };

Limb Reach(Vec2 root, Vec2 target, Bend bend) {
  const float distance = (target - root).Length();
  const Vec2 along = distance > 0 ? (target - root) / distance : Vec2{0, -1};
  const float half = std::clamp(distance, kShortestReach, kLongestReach) / 2;
  const float out = std::sqrt(kBoneLength * kBoneLength - half * half) * static_cast<float>(bend);
  return {root, root + along * half + Vec2{-along.y, along.x} * out, root + along * (2 * half)};
}

/// A fore grip that is too far away is held further back, so that the hand stays on the gun.
Vec2 WithinReach(Vec2 shoulder, const Transform& gun, Vec2 onGun) {
  const Vec2 fromGun = shoulder - gun.origin;
  const float across = onGun.y - fromGun.Dot(gun.yAxis);
  const float spare = std::sqrt(std::max(0.f, kLongestReach * kLongestReach - across * across));
  return gun * Vec2{std::min(onGun.x, fromGun.Dot(gun.xAxis) + spare), onGun.y};
}

}  // namespace

Skeleton::Skeleton(const Pose& pose, float aim, std::optional<Vec2> foreGrip)
    : body(Transform::At(kHip + pose.hip, pose.lean + aim * kBodyFollow)),
      head(Transform::At(body * kNeck + pose.head, pose.nod + aim * kHeadFollow)) {
  leg1 = Reach(body * kSocket1, Vec2{kSocket1.x, kAnkleHeight} + pose.foot1, Bend::Knee);
  leg2 = Reach(body * kSocket2, Vec2{kSocket2.x, kAnkleHeight} + pose.foot2, Bend::Knee);

  const Transform aimed = Transform::At({}, aim > 0 ? aim * kHandsFollowUp : aim);
  const Vec2 shoulder1 = body * kShoulder1;
  const Vec2 shoulder2 = body * kShoulder2;
  arm1 = Reach(shoulder1, shoulder1 + aimed * pose.hand1, Bend::Elbow);
  gun = Transform::At(arm1.end, aim + pose.gun);

  Vec2 hand2 = shoulder2 + aimed * pose.hand2;
  if (foreGrip) hand2 = Lerp(WithinReach(shoulder2, gun, *foreGrip + pose.slide), hand2, Clamp01(pose.letGo));
  arm2 = Reach(shoulder2, hand2, Bend::Elbow);
}

}  // namespace dunmere
