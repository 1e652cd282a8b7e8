/*
 * Animates a figure and draws it from pictures of its parts. Callers put clips on layers; Advance
 * moves each layer at its own rate and lowers the aim, and Draw adds the layers into one pose,
 * builds a Skeleton from it and places the pictures on the bones. Points such as Muzzle come from
 * the same sum, in the figure's own frame without Draw's `place`. Arm supplies the gun, and
 * FallDead shuts out later clips and aims.
 */
#include "figures/Figure.h"

#include "figures/Clips.h"
#include "figures/LimbMesh.h"

namespace dunmere {
namespace {

using Part = FigurePart;

// Poses face right and pictures face left.
constexpr Transform kFromPose{{-kDrawingUnit, 0}, {0, kDrawingUnit}, {}};
constexpr Transform kToPose = kFromPose.Inverse();

constexpr Vec2 kHeadMiddle{0, 21};
constexpr Vec2 kBodyMiddle{0, 16};
constexpr float kShadowOpacity = 0.5f;
constexpr float kShadowWidth = 50;
constexpr float kAimSinkRate = 110;  ///< Degrees a second.
constexpr float kRestFade = 0.4f;
constexpr float kDeathFade = 0.12f;
constexpr float kPumpTravel = 7;
constexpr float kLeverSwing = 38;

// One lasting object, since Keep tells clips apart by their address.
const AnimationClip& NoMotion() {
  static const AnimationClip clip = StillClip({});
  return clip;
}

// Ends on an empty pose, so once over it adds nothing to the sum of the layers.
const AnimationClip& Flinch() {
  static const AnimationClip clip = KeyedClip({
      {0, {}},
      {0.04f, {.hip = {-2.5f, -0.5f}, .lean = 9, .nod = 15, .hand1 = {-1, 2}, .hand2 = {-1, 4}}, Ease::Out},
      {0.26f, {}},
  });
  return clip;
}

/// It stretches under a figure that lies down.
Transform ShadowUnder(const Skeleton& bones) {
  const float feet = (bones.leg1.end.x + bones.leg2.end.x) / 2;
  const float head = (bones.head * kHeadMiddle).x;
  // Feet at 0 and a head at 50 give a middle of 27 and twice the width.
  return Transform::At({(feet + head) / 2 + 2, kGround + 0.5f}, 0, {1 + std::abs(head - feet) / kShadowWidth, 1});
}

}  // namespace

Figure::Figure(Atlases& atlases, const BodyParts& look)
    : layers_{Animator(kPoseChannels), Animator(kPoseChannels), Animator(kPoseChannels), Animator(kPoseChannels)} {
  At(Part::Arm1).sprite = &atlases.Get(look.arm1);
  At(Part::Arm2).sprite = &atlases.Get(look.arm2);
  At(Part::Leg1).sprite = &atlases.Get(look.leg1);
  At(Part::Leg2).sprite = &atlases.Get(look.leg2);
  At(Part::Head).sprite = &atlases.Get(look.head);
  At(Part::Body).sprite = &atlases.Get(look.body);
  // Each atlas has a shadow of its own, so that a crowd is one draw call.
  At(Part::Shadow) = {&atlases.Get(look.folder.substr(0, look.folder.find('/')) + "/shadow"),
                      kWhite.Faded(kShadowOpacity)};
}

void Figure::Advance(float seconds) {
  if (aimSecondsLeft_ > 0) {
    aimSecondsLeft_ -= seconds;
    // Happens once, in the call in which the hold runs out; the aim begins to sink in the next, 55
    // degrees in half a second.
    if (aimSecondsLeft_ <= 0 && rest_) Keep(kHold, *rest_, kRestFade);
  } else {
    aim_ = MoveTowards(aim_, 0, kAimSinkRate * seconds);
  }
  for (int layer = 0; layer < kLayerCount; ++layer) layers_[layer].Advance(seconds * rates_[layer]);
}

void Figure::Draw(DrawList& list, const Transform& place, int order) const {
  if (tint.a <= 0) return;
  const Pose pose = SumOf(layers_);
  const Skeleton bones(pose, aim_, foreGrip_);
  const Transform posed = place * kFromPose;
  const auto isShown = [&](Part part) { return ColorOf(part).a > 0; };
  const auto mesh = [&](Part part) { return LimbMesh(*At(part).sprite, posed, ColorOf(part)); };
  // With a gun, arm1 takes the last of the figure's orders, while the gun itself has order + 1.
  const int front = foreGrip_ ? order + kOrders - 1 : order;

  DrawPiece(list, Part::Shadow, posed * ShadowUnder(bones), order);
  if (isShown(Part::Arm2)) mesh(Part::Arm2).DrawArm(list, bones.arm2, order);
  if (isShown(Part::Leg2)) mesh(Part::Leg2).DrawLeg(list, bones.leg2, pose.toe2, order);
  if (isShown(Part::Leg1)) mesh(Part::Leg1).DrawLeg(list, bones.leg1, pose.toe1, order);
  DrawPiece(list, Part::Body, posed * bones.body, order);
  if (isGunBeforeHead_) DrawPiece(list, Part::Head, posed * bones.head, order);
  if (foreGrip_) DrawPiece(list, Part::Gun, posed * bones.gun, order + 1);
  if (At(Part::GunClip).sprite) DrawPiece(list, Part::GunClip, posed * bones.gun * ClipOnGun(pose.pump), order + 1);
  if (isShown(Part::Arm1)) mesh(Part::Arm1).DrawArm(list, bones.arm1, front);
  if (!isGunBeforeHead_) DrawPiece(list, Part::Head, posed * bones.head, front);
}

Color Figure::ColorOf(Part part) const { return At(part).isShown ? At(part).color * tint : kTransparent; }

void Figure::DrawPiece(DrawList& list, Part part, const Transform& place, int order) const {
  // Bones place things in pose units, facing right, so the picture is first taken from its own
  // units and direction into those; on an unturned bone the two conversions cancel out.
  list.Add(*At(part).sprite, place * kToPose, ColorOf(part), order);
}

/// A pump lies ahead of the grip and slides; a lever lies around the grip and swings down from its front end.
Transform Figure::ClipOnGun(float pump) const {
  const Rect& shape = At(Part::GunClip).sprite->quad;
  // Pictures face left, so a shape wholly below x = 0 lies ahead of the grip. A pump of 0.5 slides
  // it back by 3.5 pose units.
  if (shape.max.x < 0) return Transform::At({-kPumpTravel * pump, 0});
  const Vec2 hinge = kToPose * Vec2{shape.min.x, shape.max.y};
  // Turning between the two shifts leaves the hinge where it is; a pump of 1 swings the lever by
  // 38 degrees.
  return Transform::At(hinge, kLeverSwing * pump) * Transform::At(-hinge);
}

void Figure::TintBody(Color color) {
  for (const Part part : {Part::Arm1, Part::Arm2, Part::Leg1, Part::Leg2, Part::Head, Part::Body}) Tint(part, color);
}

void Figure::Hit() { Play(kFlinch, Flinch(), 0.04f); }

Skeleton Figure::Bones() const { return {SumOf(layers_), aim_, foreGrip_}; }
Vec2 Figure::HeadPoint() const { return kFromPose * (Bones().head * kHeadMiddle); }
Vec2 Figure::BodyPoint() const { return kFromPose * (Bones().body * kBodyMiddle); }

Transform Figure::ChestUp(const Rect& box) const {
  // Any hat ends below the top of the bounds; the head bobs with the idle motion, the frame does not.
  const float top = kBounds.max.y + 0.02f;
  const float bottom = BodyPoint().y - 0.08f;
  // The height alone sets the scale: a box 200 high over 0.8 of the figure gives 250.
  const float zoom = box.Height() / (top - bottom);
  const Vec2 centre{HeadPoint().x, (top + bottom) / 2};
  return Transform::At(box.Centre(), 0, {zoom, -zoom}) * Transform::At(-centre);
}

Vec2 Figure::Muzzle() const {
  const Vec2 onGun = foreGrip_ ? kToPose * At(Part::Gun).sprite->Point("muzzle") : Vec2{};
  return kFromPose * (Bones().gun * onGun);
}

void Figure::Play(Layer layer, const AnimationClip& clip, float fadeSeconds, float rate) {
  if (isDead_) return;
  rates_[layer] = rate;
  // The layer's clock runs at `rate`, so the fade is scaled to match: 0.1 s at rate 2 is 0.2 on
  // that clock, which passes in 0.1 s.
  layers_[layer].Play(clip, fadeSeconds * rate);
}

// Can be called every frame: a clip already on the layer is not started again and only takes the
// new rate.
void Figure::Keep(Layer layer, const AnimationClip& clip, float fadeSeconds, float rate) {
  if (layers_[layer].Playing() == &clip) {
    rates_[layer] = rate;
  } else {
    Play(layer, clip, fadeSeconds, rate);
  }
}

void Figure::FallDead(const AnimationClip& fall) {
  Play(kStance, fall, kDeathFade);
  Play(kHold, NoMotion(), kDeathFade);
  Play(kAction, NoMotion(), kDeathFade);
  // Advance now lowers the aim at once instead of waiting out the hold.
  aimSecondsLeft_ = 0;
  // Set last, because Play refuses clips from here on.
  isDead_ = true;
}

void Figure::Arm(const Sprite& gun, const Sprite* clip, bool isBeforeHead) {
  At(Part::Gun).sprite = &gun;
  At(Part::GunClip).sprite = clip;
  // A grip that is set is what tells Draw and Muzzle that there is a gun.
  foreGrip_ = kToPose * gun.Point("hold");
  isGunBeforeHead_ = isBeforeHead;
}

void Figure::HoldAim(float degrees, float seconds) {
  if (isDead_) return;
  aim_ = degrees;
  aimSecondsLeft_ = seconds;
}

}  // namespace dunmere
