/*
 * Builds, for each way of handling a weapon, the still holds and the short motions that are laid
 * over them. Pose helpers make single moments, clip builders string these into keyed motions, and
 * `Handling` packs the results into one set. The motions are offsets from a hold, so they end in
 * an empty pose that leaves the hold as it was. All sets are made on the first lookup and handed
 * out by reference after that.
 */
#include "figures/GunClips.h"

#include <array>

#include "figures/Clips.h"

namespace dunmere {
namespace {

/// Where the far hand is when it lets go of the gun; the other clips count from here.
constexpr Vec2 kFreeHand{9, -20};

// Both holds give `hand2` relative to `kFreeHand`: the empty hands' aimed {6, 14} becomes {15,
// -6}, close to `hand1` at {15, -8}. `limp` gets no such shift, so its `hand2` is already counted
// from the shoulder.
GunClips Handling(Pose aimed, Pose rest, std::vector<AnimationClip> shots, AnimationClip reload) {
  aimed.hand2 += kFreeHand;
  rest.hand2 += kFreeHand;
  const Pose limp{.hand1 = {8, -24}, .hand2 = {14, -19}, .gun = -38, .letGo = 1};
  return {StillClip(aimed), StillClip(rest), StillClip(limp), std::move(shots), std::move(reload)};
}

// A positive `push` drives hip and hand back and tips the body back; a positive `climb` lifts the
// muzzle. Recoil(8, 16) moves the hip by -2, leans by 7.2 and turns the gun up by 16.
Pose Recoil(float push, float climb) {
  return {.hip = {-push * 0.25f, 0},
          .lean = push * 0.9f,
          .nod = push * 0.7f,
          .hand1 = {-push * 0.7f, climb * 0.2f},
          .gun = climb};
}

// Starts part of the way into the recoil, so the shot shows from its first moment. `seconds` must
// be more than 0.035 to keep the keys in order.
AnimationClip Kick(float push, float climb, float seconds) {
  return KeyedClip({{0, Recoil(push / 2, climb / 3)}, {0.035f, Recoil(push, climb), Ease::Out}, {seconds, {}}});
}

/// Uneven kicks, so that a burst rattles.
std::vector<AnimationClip> Burst(float push, float climb) {
  // The second kick dips instead of climbing: Burst(3, 9) turns the gun by 9, then -2.7, then 5.4
  // degrees.
  return {Kick(push, climb, 0.13f), Kick(push * 0.8f, -climb * 0.3f, 0.13f), Kick(push * 1.15f, climb * 0.6f, 0.13f)};
}

/// Out with the magazine, a new one from the belt, a slap, and the bolt. `well` is its place from the fore grip.
AnimationClip MagazineChange(Vec2 drawIn, float tilt, Vec2 well) {
  // Slides add to the hold's own. The pistol holds at {3, -1} and its well is {-3, -7}, so the
  // hand goes to {0, -8} and then down to {0, -17}.
  const Vec2 below = well + Vec2{0, -9};
  // While `letGo` is 1 the slide has no effect, but it stays at `below` so that the hand leaves
  // and comes back under the well. The last two slides before the end draw the hand back by 8
  // along the gun.
  return KeyedClip({
      {0, {}},
      {0.13f, {.nod = -7, .hand1 = drawIn, .gun = tilt, .slide = well}},
      {0.24f, {.nod = -10, .hand1 = drawIn, .gun = tilt + 4, .slide = below}},
      {0.4f,
       {.hip = {0, -1},
        .lean = -4,
        .nod = -16,
        .hand1 = drawIn,
        .hand2 = {2, -6},
        .gun = tilt,
        .slide = below,
        .letGo = 1}},
      {0.58f, {.nod = -9, .hand1 = drawIn, .gun = tilt - 3, .slide = below}},
      {0.65f, {.lean = 2, .nod = -5, .hand1 = drawIn + Vec2{0, 3}, .gun = tilt + 9, .slide = well}, Ease::In},
      {0.76f, {.nod = -4, .hand1 = drawIn / 2, .gun = tilt / 2, .slide = {2, 7}}},
      {0.84f, {.lean = 2, .hand1 = drawIn / 2 - Vec2{2, 0}, .gun = tilt / 2 + 4, .slide = {-6, 7}}, Ease::In},
      {1, {}},
  });
}

// The far hand slides back by 7 in the same key that works the pump, so the two move together.
AnimationClip PumpedShot() {
  return KeyedClip({
      {0, Recoil(4, 5)},
      {0.04f, Recoil(8, 16), Ease::Out},
      {0.2f, {.lean = 2, .gun = 8}},
      {0.3f, {.lean = 1, .hand1 = {-1, 0}, .gun = 12, .slide = {-7, 0}, .pump = 1}},
      {0.4f, {.hand1 = {1, 0}, .gun = 3}},
      {0.5f, {}},
  });
}

AnimationClip ShellLoading() {
  // Alternating `fetch` and `push` takes the far hand off the gun and back three times, once for
  // each shell. The slide in `fetch` lies a little behind and below the one in `push`, which sets
  // the side from which the hand comes in.
  const Pose fetch{.lean = -3, .nod = -14, .hand1 = {1, 1}, .hand2 = {3, -5}, .gun = 22, .slide = {-9, -5}, .letGo = 1};
  const Pose push{.nod = -8, .hand1 = {2, 3}, .gun = 28, .slide = {-7, -3}};
  return KeyedClip({
      {0, {}},
      {0.14f, fetch},
      {0.25f, push},
      {0.36f, fetch},
      {0.47f, push},
      {0.58f, fetch},
      {0.69f, push},
      {0.78f, {.gun = 18}},
      {0.86f, {.lean = 2, .gun = 22, .slide = {-7, 0}, .pump = 1}},
      {1, {}},
  });
}

// Angles add to the melee hold's 50 degrees, so the lowest key, -84, points the weapon at -34.
AnimationClip Chop() {
  return KeyedClip({
      {0, {.lean = 5, .nod = 4, .hand1 = {3, 8}, .gun = 16}},
      {0.035f, {.hip = {-1, 0}, .lean = 8, .nod = 6, .hand1 = {6, 13}, .gun = 22}},
      {0.11f, {.hip = {6, -4}, .lean = -18, .nod = -8, .foot2 = {6, 0}, .hand1 = {9, 3}, .gun = -62}, Ease::In},
      {0.19f, {.hip = {7, -5}, .lean = -22, .nod = -12, .foot2 = {6, 0}, .hand1 = {5, -5}, .gun = -84}, Ease::Out},
      {0.46f, {}},
  });
}

// Begins with the weapon already low, at 50 - 80 = -30 degrees, near the lowest point of `Chop`,
// and swings up to 58.
AnimationClip Uppercut() {
  return KeyedClip({
      {0, {.hip = {0, -2}, .lean = -5, .hand1 = {-6, -8}, .gun = -80}},
      {0.035f, {.hip = {0, -4}, .lean = -10, .nod = -6, .hand1 = {-8, -11}, .gun = -98}},
      {0.11f, {.hip = {6, -1}, .lean = -8, .foot2 = {5, 0}, .hand1 = {10, 8}, .gun = -42}, Ease::In},
      {0.2f, {.hip = {4, 1}, .lean = 8, .nod = 8, .foot2 = {5, 0}, .hand1 = {7, 19}, .gun = 8}, Ease::Out},
      {0.46f, {}},
  });
}

GunClips EmptyHands() {
  return Handling({.hand1 = {15, -8}, .hand2 = {6, 14}}, {.hand1 = {-1, -26}, .hand2 = {-1, -6}}, {Kick(2, 0, 0.15f)},
                  StillClip({}));
}

GunClips Pistol() {
  return Handling({.lean = -3, .hand1 = {27.5f, -3}, .slide = {3, -1}},
                  {.hand1 = {22, -11}, .gun = -22, .slide = {3, -1}}, {Kick(3.5f, 20, 0.2f)},
                  MagazineChange({-3, -4}, 32, {-3, -7}));
}

GunClips MachinePistol() {
  // This hold keeps the far hand off the gun, so the reload works the other way round: a `letGo`
  // of -1 cancels the hold's 1 and brings the hand to the gun, and 0 leaves it free.
  return Handling({.lean = 2, .hand1 = {26, -7}, .hand2 = {-6, -5}, .letGo = 1}, {.hand1 = {18, -12}, .gun = -12},
                  Burst(3, 9),
                  KeyedClip({
                      {0, {}},
                      {0.15f, {.nod = -7, .hand1 = {-3, 0}, .gun = 30, .slide = {-15, -17}, .letGo = -1}},
                      {0.4f, {.lean = -4, .nod = -15, .hand1 = {-3, 0}, .hand2 = {7, 0}, .gun = 34}},
                      {0.62f, {.nod = -8, .hand1 = {-3, 0}, .gun = 28, .slide = {-15, -25}, .letGo = -1}},
                      {0.72f, {.hand1 = {-3, 4}, .gun = 42, .slide = {-15, -16}, .letGo = -1}, Ease::In},
                      {1, {}},
                  }));
}

GunClips SniperRifle() {
  return Handling({.hip = {0, -1.5f}, .lean = -6, .nod = -7, .head = {1, -1.5f}, .hand1 = {16, -3}},
                  {.hand1 = {14, -13}, .gun = -8}, {Kick(7, 8, 0.34f)}, MagazineChange({-1, -9}, 17, {-8, -7}));
}

GunClips BracedRifle() {
  return Handling({.hip = {-1, -2}, .lean = -8, .nod = -2, .hand1 = {13, -11}}, {.hand1 = {13, -15}, .gun = 10},
                  Burst(4, 5), MagazineChange({2, -1}, 24, {-5, -11}));
}

GunClips ShoulderedRifle(std::vector<AnimationClip> shots) {
  return Handling({.lean = -4, .nod = -3, .hand1 = {16, -8}}, {.hand1 = {15, -12}, .gun = -12}, std::move(shots),
                  MagazineChange({0, -4}, 20, {-6, -10}));
}

GunClips Shotgun() {
  return Handling({.hip = {0, -1.5f}, .lean = 2, .hand1 = {13, -14}}, {.hand1 = {13, -17}, .gun = 16}, {PumpedShot()},
                  ShellLoading());
}

GunClips Melee() {
  return Handling({.hip = {0, -1.5f}, .lean = -3, .hand1 = {21, -10}, .gun = 50}, {.hand1 = {17, -15}, .gun = 42},
                  {Chop(), Chop(), Uppercut()}, StillClip({}));
}

}  // namespace

// `layer` is the index into the table, so the order of the entries must match the layer numbers,
// with the empty hands at 0. A number outside 0 to 7 throws, except for a jet, which ignores
// `layer`. The sets live until the program ends, so pointers to their clips stay good.
const GunClips& GunClipsOf(int layer, bool isJet) {
  static const GunClips jet = ShoulderedRifle(Burst(1.2f, 1.2f));
  static const std::array layers = {EmptyHands(),  Pistol(),      MachinePistol(),
                                    SniperRifle(), BracedRifle(), ShoulderedRifle(Burst(3, 3.5f)),
                                    Shotgun(),     Melee()};
  return isJet ? jet : layers.at(layer);
}

}  // namespace dunmere
