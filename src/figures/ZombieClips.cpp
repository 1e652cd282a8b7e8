/*
 * Builds the idle, walk, attack and death clips of the six gaits and hands out one set per gait.
 * Idles and walks are loops computed from a phase, while attacks and deaths run through timed
 * keys. An attack holds offsets that are added to the idle, so it starts and ends on an empty
 * pose; a death holds whole poses and ends lying down. The sets are built together on the first
 * request and shared by all figures from then on.
 */
#include "figures/ZombieClips.h"

#include "figures/Clips.h"

namespace dunmere {
namespace {

// The steps are cut for this ground speed, so a change here must come with the same change in how
// fast zombies are moved, or their feet slip.
constexpr float kPace = ZombieFigure::kPace;

/// Half-bent arms, from which every attack starts.
AnimationClip Swaying(float lean, float nod, float seconds) {
  // The phase is multiplied by whole numbers only, so that the end of the loop meets its start.
  // The hip bobs twice for each sway to the side, and the shifted waves let the head and hands
  // trail the body.
  return CycleClip(seconds, [=](float phase) {
    return Pose{.hip = {1.5f * Wave(phase), -2 + 0.7f * Wave(2 * phase)},
                .lean = lean + 3.5f * Wave(phase, 0.6f),
                .nod = nod + 7 * Wave(phase, 0.78f),
                .foot1 = {-5, 0},
                .foot2 = {4, 0},
                .hand1 = {14 + 2 * Wave(phase, 0.2f), -19 + Wave(phase)},
                .hand2 = {18 + 2 * Wave(phase, 0.3f), -15 + 2 * Wave(phase, 0.1f)}};
  });
}

AnimationClip Shamble() {
  return Steps{.reach = 11, .lift1 = 5, .lift2 = 4}.Clip(kPace, [](Pose& pose, float phase) {
    pose.lean = -8 + 3 * Wave(phase) + 1.5f * Wave(2 * phase);
    pose.nod = 2 + 7 * Wave(phase, 0.2f);
    pose.hand1 = {26.5f, -5 + 3.5f * Wave(phase, 0.15f)};
    pose.hand2 = {26, -3.5f * Wave(phase, 0.25f)};
  });
}

// The first foot has no lift and is dragged along the ground while the other steps over it. The
// hip is added to, not set, because `Steps` has already lowered it by the crouch.
AnimationClip Limp() {
  return Steps{.reach = 11, .lift1 = 0, .lift2 = 7, .crouch = 3.5f}.Clip(kPace, [](Pose& pose, float phase) {
    pose.hip += Vec2{2.5f * Wave(phase, 0.1f), -2 * Wave(phase)};
    pose.lean = -15 - 8 * Wave(phase, 0.05f);
    pose.nod = -8 - 10 * Wave(phase, 0.2f);
    pose.hand1 = {3 + 9 * Wave(phase, 0.25f), -26};
    pose.hand2 = {25, -5 - 5 * Wave(phase, 0.2f)};
  });
}

// Only the hip's x is set, which leaves the bounce that `Steps` put into y. Each hand is an angle
// times a fixed length, so the arm swings like a pendulum without stretching: the first goes from
// -117 to -53 degrees at a reach of 26.
AnimationClip Stagger() {
  return Steps{.reach = 12, .lift1 = 8, .lift2 = 5, .bounce = 2}.Clip(kPace, [](Pose& pose, float phase) {
    pose.hip.x = 2 - 2 * Wave(phase);
    pose.lean = 6 + 7 * Wave(phase, 0.1f);
    pose.nod = 13 + 11 * Wave(phase, 0.3f);
    pose.hand1 = Vec2::FromAngle(-85 - 32 * Wave(phase, -0.15f)) * 26;
    pose.hand2 = Vec2::FromAngle(-48 + 28 * Wave(phase, -0.1f)) * 25;
  });
}

AnimationClip Waddle() {
  return Steps{.reach = 9, .lift1 = 7, .lift2 = 7, .crouch = 4, .bounce = 2.4f}.Clip(
      kPace, [](Pose& pose, float phase) {
        pose.lean = 4 + 6 * Wave(phase);
        pose.nod = -3 + 8 * Wave(phase, 0.2f);
        pose.head.y = -1 + 1.2f * Wave(2 * phase, 0.45f);
        pose.hand1 = {-7 - 5 * Wave(phase, -0.2f), -22};
        pose.hand2 = {19 + 4 * Wave(phase, -0.2f), -15};
      });
}

// The short time on the ground gives the run its leaps. The hands swing by the same 68 degrees
// with opposite signs, so one goes forward as the other goes back.
AnimationClip Sprint() {
  const Steps steps{.reach = 18, .grounded = 0.28f, .lift1 = 16, .lift2 = 16, .crouch = 4, .bounce = 3};
  return steps.Clip(kPace, [](Pose& pose, float phase) {
    pose.hip.x = 2;
    pose.lean = -28 + 4 * Wave(2 * phase);
    pose.nod = -4 + 6 * Wave(2 * phase, 0.2f);
    pose.hand1 = Vec2::FromAngle(-95 - 68 * Wave(phase, -0.25f)) * 23;
    pose.hand2 = Vec2::FromAngle(-75 + 68 * Wave(phase, -0.25f)) * 23;
  });
}

// The nod's fast wave runs four times in a cycle, which makes the skull shake on top of the slower
// steps.
AnimationClip Rattle() {
  return Steps{.reach = 15, .lift1 = 13, .lift2 = 13, .crouch = 3.5f, .bounce = 2.5f}.Clip(
      kPace, [](Pose& pose, float phase) {
        pose.lean = -6 + 3 * Wave(2 * phase);
        pose.nod = 5 * Wave(4 * phase) + 4 * Wave(phase);
        pose.head.y = 1 + 1.8f * Wave(2 * phase, 0.4f);
        pose.hand1 = {20 - 5 * Wave(phase, -0.25f), -5 - 6 * Wave(phase, -0.2f)};
        pose.hand2 = {20 + 5 * Wave(phase, -0.25f), 1 + 6 * Wave(phase, -0.2f)};
      });
}

// Arms go up by 0.09, come down hard by 0.19 and follow through before the body returns. Since the
// keys are offsets, the empty last one gives back the plain idle without a jump.
AnimationClip Maul() {
  return KeyedClip({
      {0, {}},
      {0.09f, {.hip = {-2, 1}, .lean = 14, .nod = 14, .hand1 = {7, 33}, .hand2 = {0, 35}}, Ease::Out},
      {0.19f, {.hip = {6, -3}, .lean = -18, .nod = -12, .hand1 = {12, 10}, .hand2 = {9, 8}}, Ease::In},
      {0.27f, {.hip = {5, -4}, .lean = -20, .nod = -16, .hand1 = {2, -3}, .hand2 = {0, -5}}, Ease::Out},
      {0.5f, {}},
  });
}

// Two blows, one arm after the other: the second hand comes down at 0.16 while the first is still
// rising, and the first comes down at 0.32.
AnimationClip Swipe() {
  return KeyedClip({
      {0, {}},
      {0.07f, {.lean = 10, .nod = 8, .hand1 = {-14, 4}, .hand2 = {2, 33}}, Ease::Out},
      {0.16f, {.hip = {5, -2}, .lean = -12, .nod = -8, .hand1 = {0, 25}, .hand2 = {8, 6}}, Ease::In},
      {0.23f, {.hip = {3, -1}, .lean = -2, .nod = 4, .hand1 = {9, 31}, .hand2 = {-4, -4}}},
      {0.32f, {.hip = {7, -3}, .lean = -17, .nod = -10, .hand1 = {11, 6}, .hand2 = {-8, -3}}, Ease::In},
      {0.5f, {}},
  });
}

// The head shoots forward at 0.18 and stays there while the nod goes from -18 to -5 and back to
// -20, which closes the jaws a second time.
AnimationClip Bite() {
  return KeyedClip({
      {0, {}},
      {0.09f, {.hip = {-2, 0}, .lean = 8, .nod = 20, .hand1 = {13, 18}, .hand2 = {9, 20}}, Ease::Out},
      {0.18f, {.hip = {6, -3}, .lean = -27, .nod = -18, .head = {3, 0}, .hand1 = {3, 10}, .hand2 = {1, 9}}, Ease::In},
      {0.26f, {.hip = {5, -3}, .lean = -23, .nod = -5, .head = {2, 0}, .hand1 = {1, 9}, .hand2 = {0, 8}}},
      {0.33f, {.hip = {5, -3}, .lean = -24, .nod = -20, .head = {2, 0}, .hand1 = {1, 8}, .hand2 = {0, 7}}},
      {0.5f, {}},
  });
}

// From 0.14 to 0.34 the body stays bent over and only the nod changes, so the three heaves share
// one pose.
AnimationClip Spit() {
  const auto heave = [](float nod) {
    return Pose{.hip = {-2, -4}, .lean = -26, .nod = nod, .head = {4, 0}, .hand1 = {-32, 3}, .hand2 = {-26, -3}};
  };
  return KeyedClip({
      {0, {}},
      {0.06f, {.hip = {2, 1}, .lean = 12, .nod = 20, .hand1 = {0, 6}, .hand2 = {2, 8}}, Ease::Out},
      {0.14f, heave(2), Ease::In},
      {0.24f, heave(9)},
      {0.34f, heave(0)},
      {0.5f, {}},
  });
}

// The first key of every death. It is a whole pose with the hands in front, near where the idles
// carry them, so the fall starts without a large jump.
constexpr Pose kStruck{.hip = {0, -2}, .lean = -4, .hand1 = {20, -12}, .hand2 = {22, -8}};

// `bounce` lifts the lying body and its limbs by different amounts: at 3.5 the hip rises from -25
// to -21.5 and the lean eases from 82 to 78.5. The body first lands at 0.5, then rebounds once and
// settles.
AnimationClip FallBack() {
  const auto lying = [](float bounce) {
    return Pose{.hip = {-17, -25 + bounce},
                .lean = 82 - bounce,
                .nod = 78 - 3 * bounce,
                .foot1 = {13, -3 + 3 * bounce},
                .foot2 = {2, -2 + 4 * bounce},
                .toe1 = 65,
                .toe2 = 40,
                .hand1 = {24, -5 + 4 * bounce},
                .hand2 = {16, -12 + 6 * bounce}};
  };
  return KeyedClip({
      {0, kStruck},
      {0.15f,
       {.hip = {-5, 1},
        .lean = 22,
        .nod = 38,
        .foot1 = {-4, 0},
        .foot2 = {10, 7},
        .toe2 = 30,
        .hand1 = {25, 8},
        .hand2 = {20, 18}},
       Ease::Out},
      {0.5f, lying(0), Ease::In},
      {0.61f, lying(3.5f), Ease::Out},
      {0.78f, lying(0), Ease::In},
  });
}

// The hip sinks to -17 by 0.28 before the body tips over, so it goes down in two stages and lies
// flat at 0.5.
AnimationClip FallOnFace() {
  const auto lying = [](float bounce) {
    return Pose{.hip = {9, -26 + bounce},
                .lean = -83 + bounce,
                .nod = -78 + 3 * bounce,
                .foot1 = {-13, 2 + 4 * bounce},
                .foot2 = {-20, 4 + 3 * bounce},
                .toe1 = -115,
                .toe2 = -125,
                .hand1 = {-21, -15},
                .hand2 = {26, -4 + bounce}};
  };
  return KeyedClip({
      {0, kStruck},
      {0.1f, {.hip = {-3, 0}, .lean = 12, .nod = 28, .hand1 = {14, -16}, .hand2 = {22, 4}}, Ease::Out},
      {0.28f,
       {.hip = {2, -17},
        .lean = -10,
        .nod = 14,
        .foot1 = {-7, 1},
        .foot2 = {-12, 1},
        .toe1 = -65,
        .toe2 = -65,
        .hand1 = {0, -26},
        .hand2 = {10, -24}},
       Ease::In},
      {0.5f, lying(0), Ease::In},
      {0.6f, lying(2.5f), Ease::Out},
      {0.76f, lying(0), Ease::In},
  });
}

/// The bones drop in a heap, and the skull rolls off.
AnimationClip Collapse() {
  // Only the skull's place and roll vary, so the bones lie still from 0.38 on while the skull
  // drops, hops and rolls away.
  const auto heap = [](Vec2 skull, float roll) {
    return Pose{.hip = {-4, -29},
                .lean = 68,
                .nod = roll,
                .head = skull,
                .foot1 = {13, -4},
                .foot2 = {18, -4},
                .toe1 = 40,
                .toe2 = 75,
                .hand1 = {-17, -9},
                .hand2 = {18, -19}};
  };
  return KeyedClip({
      {0, kStruck},
      {0.12f, {.hip = {0, 2}, .lean = 8, .nod = 14, .head = {0, 9}, .hand1 = {18, 10}, .hand2 = {20, 14}}, Ease::Out},
      {0.38f, heap({34, 36}, -12), Ease::In},
      {0.5f, heap({46, -16}, -24), Ease::In},
      {0.64f, heap({51, 1}, -50), Ease::Out},
      {0.8f, heap({54, -3}, -84), Ease::In},
      {1.1f, heap({54, -6}, -72)},
  });
}

}  // namespace

// The rows follow the order of `Gait`, which starts at 1: `Shamble` reads row 0 and `Skeleton` row
// 5. A new gait needs a row in the same place. A value outside the range makes `at` throw, 0
// included, since it wraps to a huge index. The static table lets figures keep a pointer to their
// set.
const ZombieClips& ZombieClips::Of(Gait gait) {
  static const std::array<ZombieClips, 6> gaits = {{
      {Swaying(-6, 0, 2.8f), Shamble(), Maul(), FallBack()},
      {Swaying(-12, -8, 3.2f), Limp(), Swipe(), FallOnFace()},
      {Swaying(2, 10, 3), Stagger(), Bite(), FallBack()},
      {Swaying(3, -2, 2.2f), Waddle(), Spit(), FallOnFace()},
      {Swaying(-14, -2, 0.8f), Sprint(), Swipe(), FallOnFace()},
      {Swaying(-5, 2, 1.6f), Rattle(), Maul(), Collapse()},
  }};
  return gaits.at(static_cast<size_t>(gait) - 1);
}

}  // namespace dunmere
