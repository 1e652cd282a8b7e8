/*
 * Builds the survivor's motions as clips of pose offsets: cycles shaped by waves, and keyed
 * motions that run once. They are added to the clips of other layers, such as a weapon hold, so
 * many of their hand positions make sense only as a sum. The set is built on the first call to
 * `Get` and shared from then on.
 */
#include "figures/SurvivorClips.h"

#include "figures/Clips.h"

namespace dunmere {
namespace {

/// Keeps a pose alive.
AnimationClip Breathing(const Pose& still, float seconds = 2.6f) {
  // The waves are shifted against each other, so that hip, body, head and hand do not move as one.
  // The callback refers to `still`, so it must not be kept after this function returns.
  return CycleClip(seconds, [&](float phase) {
    Pose pose = still;
    pose.hip.y += 0.6f * Wave(phase);
    pose.lean += 1.2f * Wave(phase, 0.1f);
    pose.nod += 1.8f * Wave(phase, 0.22f);
    pose.hand1.y += 0.6f * Wave(phase, 0.2f);
    pose.gun += 1.2f * Wave(phase, 0.3f);
    return pose;
  });
}

AnimationClip Walk() {
  // `Steps` provides the legs, and the callback sets just the upper body. The hands swing against
  // each other, the near one less because it holds the gun; the far one's swing shows when it is
  // off the gun.
  return Steps{.reach = 13}.Clip(1, [](Pose& pose, float phase) {
    pose.lean = -3 + Wave(2 * phase);
    pose.nod = 2 * Wave(2 * phase, 0.2f);
    pose.hand1 = {-2 * Wave(phase, -0.25f), 0.7f * Wave(2 * phase, 0.4f)};
    pose.hand2.x = 6 * Wave(phase, -0.25f);
    pose.gun = 2 * Wave(2 * phase, 0.5f);
  });
}

AnimationClip Run() {
  // The far hand is also raised by 5, which bends the free arm more than in the walk.
  const Steps steps{.reach = 15, .grounded = 0.34f, .lift1 = 12, .lift2 = 12, .crouch = 2.5f, .bounce = 2.2f};
  return steps.Clip(1, [](Pose& pose, float phase) {
    pose.lean = -10 + 2 * Wave(2 * phase, 0.5f);
    pose.nod = -2 + 3 * Wave(2 * phase, 0.7f);
    pose.hand1 = {-3 * Wave(phase, -0.25f), 1 + Wave(2 * phase, 0.8f)};
    pose.hand2 = {8 * Wave(phase, -0.25f), 5};
    pose.gun = 4 * Wave(2 * phase, 0.9f);
  });
}

AnimationClip Dangle() {
  return CycleClip(1.1f, [](float phase) {
    const float kick = Wave(2 * phase);
    const float swing = Wave(phase);
    // Both feet share the slow swing but take the kick with opposite signs, so the legs scissor.
    // The toes follow, between -55 and -15 degrees.
    return Pose{.hip = {-4 + 3 * swing, 3},
                .lean = -9 + 5 * swing,
                .nod = -10 + 6 * Wave(phase, 0.15f),
                .foot1 = {-3 + 5 * swing + 8 * kick, 7 + 3 * Wave(2 * phase, 0.25f)},
                .foot2 = {-3 + 5 * swing - 8 * kick, 7 - 3 * Wave(2 * phase, 0.25f)},
                .toe1 = -35 + 20 * kick,
                .toe2 = -35 - 20 * kick,
                .hand1 = {3 * Wave(phase, 0.15f), 0},
                .hand2 = {4, 8 + 7 * kick},
                .gun = 8 * Wave(phase, 0.2f)};
  });
}

// Feet are placed from where they stand at rest and not from the hip, so dropping the hip by 10
// with the feet at zero bends the knees by itself.
AnimationClip Landing() {
  return KeyedClip({
      {0, {}},
      {0.12f, {.hip = {0, 2}, .nod = 8, .foot1 = {0, 4}, .foot2 = {0, 6}, .hand1 = {0, 7}, .gun = 14}},
      {0.26f, {.hip = {-3, -10}, .lean = -14, .nod = -14, .hand1 = {0, -2}, .gun = -6}, Ease::In},
      {0.42f, {.hip = {0, 1}, .lean = 3, .nod = 5, .gun = 4}},
      {0.56f, {}},
  });
}

AnimationClip Punch() {
  // The near hand pulls the gun in by this much to clear the way for the far fist.
  const Vec2 tuck{-11, -8};
  // Added to a hold's free hand at {9, -20}, the fist aims at {31, 2}. That is about 31 from the
  // shoulder, beyond the arm's 28, so the arm is fully stretched.
  const Pose blow{.hip = {7, -2},
                  .lean = -15,
                  .nod = -4,
                  .foot2 = {6, 0},
                  .hand1 = tuck,
                  .hand2 = {22, 22},
                  .gun = -38,
                  .letGo = 1};
  // The blow stands in two keys, which holds it from 0.08 to 0.16 so that it can be seen.
  return KeyedClip({
      {0, {.hip = {-2, 0}, .lean = 6, .hand1 = tuck / 2, .hand2 = {0, 13}, .gun = -20, .letGo = 1}},
      {0.08f, blow, Ease::In},
      {0.16f, blow},
      {0.38f, {}},
  });
}

AnimationClip Death() {
  // The hip ends at -28 - 25 = -53, which is 12.5 above the ground. A `bounce` of 3.5 lifts it to
  // -49.5 and eases the lean from 82 to 78.5 degrees.
  const auto lying = [](float bounce) {
    return Pose{.hip = {-15, -25 + bounce},
                .lean = 82 - bounce,
                .nod = 76 - 3 * bounce,
                .foot1 = {12, -3 + 2 * bounce},
                .foot2 = {6, -2 + 3 * bounce},
                .toe1 = 62,
                .toe2 = 48,
                .hand1 = {22, -5 + 3 * bounce},
                .hand2 = {20, -12 + 4 * bounce},
                .gun = -3 + 2 * bounce,
                .letGo = 1};
  };
  // Ends lying down and not in an empty pose, since the figure does not get up again.
  return KeyedClip({
      {0, {.hand1 = {15, -10}, .hand2 = {12, -12}}},
      {0.14f,
       {.hip = {-4, 0},
        .lean = 18,
        .nod = 32,
        .foot1 = {-5, 0},
        .foot2 = {7, 3},
        .toe2 = 20,
        .hand1 = {20, 4},
        .hand2 = {22, 12},
        .gun = 30,
        .letGo = 1},
       Ease::Out},
      {0.5f, lying(0), Ease::In},
      {0.61f, lying(3.5f), Ease::Out},
      {0.78f, lying(0), Ease::In},
  });
}

AnimationClip Work() {
  return CycleClip(1.8f, [](float phase) {
    // The hands are raised far because they start from hanging arms: over the empty hands' rest at
    // {-1, -26}, the near one works around {20, -9}.
    return Pose{.hip = {-1, -1},
                .lean = -8 + 2 * Wave(phase),
                .nod = -10 + 6 * Wave(phase, 0.2f),
                .foot1 = {-3, 0},
                .foot2 = {2, 0},
                .hand1 = {21 + 3 * Wave(3 * phase), 17 + 3 * Wave(3 * phase, 0.25f)},
                .hand2 = {12, 20 + 6 * Wave(phase)}};
  });
}

AnimationClip Cower() {
  return CycleClip(0.6f, [](float phase) {
    const float shiver = Wave(4 * phase);
    // Over the same rest, the far hand comes to about {21, 12} from its shoulder, up in front of
    // the head. The two hands shiver in opposite directions.
    return Pose{.hip = {-4 + 0.7f * shiver, -13},
                .lean = -16,
                .nod = -14 + 2 * shiver,
                .head = {0, -2},
                .foot1 = {-2, 0},
                .foot2 = {2, 0},
                .hand1 = {17, 24 + shiver},
                .hand2 = {13, 38 - shiver}};
  });
}

}  // namespace

const SurvivorClips& SurvivorClips::Get() {
  // The poses with a low hip fold the legs through the feet alone. The crouch puts the hip at -28
  // - 21 = -49, just 7 above the ankles' resting height of -56, and a `toe1` of -70 tips the near
  // foot onto its toes. In the first and third pastimes the hip goes below that height with the
  // feet forward, so the figure sits.
  static const SurvivorClips clips{
      .idle = Breathing({.hip = {0, -1.1f}, .foot1 = {-5, 0}, .foot2 = {4, 0}}),
      .walk = Walk(),
      .run = Run(),
      .dangle = Dangle(),
      .landing = Landing(),
      .punch = Punch(),
      .death = Death(),
      .crouch = Breathing({.hip = {-3, -21}, .lean = -6, .nod = 4, .foot1 = {-10, 1}, .foot2 = {9, 0}, .toe1 = -70}, 2),
      .pastimes = {Breathing(
                       {.hip = {-8, -29}, .lean = 8, .nod = 4, .foot1 = {14, 0}, .foot2 = {11, 0}, .hand1 = {0, 6}}),
                   Breathing({.hip = {-2, -17}, .lean = -4, .foot1 = {-9, 1}, .foot2 = {8, 0}, .toe1 = -65}),
                   Breathing({.hip = {-10, -30},
                              .lean = -8,
                              .nod = -22,
                              .head = {1, -2},
                              .foot1 = {17, -3},
                              .foot2 = {17, -3},
                              .toe1 = 55,
                              .toe2 = 65,
                              .hand1 = {0, 3}},
                             4),
                   Work(), Cower()},
  };
  return clips;
}

}  // namespace dunmere
