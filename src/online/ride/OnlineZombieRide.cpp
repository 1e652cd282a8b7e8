#include "online/ride/OnlineZombieRide.h"

#include "core/Random.h"
#include "data/rules/OnlineHelpers.h"
#include "engine/world/World.h"
#include "online/combat/effects/EffectStyles.h"
#include "online/ride/RideLayers.h"
#include "online/ride/RideThings.h"

namespace dunmere {
namespace {

constexpr float kWalkSpeed = 0.4f;
constexpr float kRayLength = 10;
/// The rays start this far above the zombie's middle, so that a slope that rises under it is still found.
constexpr float kRayRise = 1;
/// From the figure's middle down to its soles.
constexpr float kStand = -Figure::kFeet;
constexpr Vec2 kLivingSize{0.5f, 1.25f};
constexpr Vec2 kTorsoSize{0.36f, 0.95f};
/// Heavy enough that the car's blow throws it a few metres, not into the sky.
constexpr float kFleshDensity = 20;
/// A blow of the car at full speed tears a head or an arm away; a nudge does not.
constexpr float kLimbBreakForce = 260;
constexpr float kRestSpeed = 0.01f;
constexpr int kMostFalls = 3;
/// From the middle of a head down to its neck, and from the middle of an arm up to its shoulder.
constexpr float kHeadToNeck = 0.17f;
constexpr float kHalfArm = 0.14f;
constexpr Vec2 kHeadSize{0.3f, 0.3f};
constexpr Vec2 kArmSize{0.1f, 0.28f};

BodyDef LivingDef() {
  return {.motion = Motion::Kinematic,
          .layer = kRoadZombieLayer,
          .touches = kCarLayer,
          .size = kLivingSize,
          .isSensor = true,
          // Standing, it turns with the slope under it; run over, it tumbles.
          .canRotate = true};
}

}  // namespace

ZombieDrop::ZombieDrop(World& world, OnlineZombieRide& zombie, const Sprite& sprite, Vec2 size, bool isHead)
    : Object(world),
      rb(*this, {.motion = Motion::Dynamic,
                 .layer = kDebrisLayer,
                 .touches = kRoadLayer | kBoxLayer,
                 .size = size,
                 .canRotate = true,
                 .density = kFleshDensity,
                 .friction = 0.7f}),
      zombie_(zombie),
      sprite_(sprite),
      blood_(world.Spawn<ParticleSystem>(StyleOf(Effect::Blood))),
      isHead_(isHead) {
  blood_.SetParent(this);
}

void ZombieDrop::OnJointBreak(Object& /*other*/) {
  isBreaked_ = true;
  if (HingeJoint* hinge = joint.Get()) hinge->Remove();
  blood_.Emit(14);
}

void ZombieDrop::OnUpdate() {
  if (isSleep_ || !zombie_.IsDead()) return;
  // A limb still on its zombie sleeps with it, however it swings; one torn off once it lies still.
  if (isBreaked_ ? rb.Velocity().Length() > kRestSpeed : !zombie_.IsSleep()) return;
  isSleep_ = true;
  rb.SetMotion(Motion::Static);
}

void ZombieDrop::OnContactBegin(Object& other) {
  // A limb meets the road and the boxes; only the ground is heard.
  if (!zombie_.IsDead() || drops_ >= kMostFalls || dynamic_cast<RideBox*>(&other)) return;
  ++drops_;
  zombie_.Sound().x = Position().x;
  zombie_.Sound().PlayOneShot("ride/body_fall");
}

void ZombieDrop::OnDraw(DrawList& list) const {
  const Vec2 pivot{0, isHead_ ? -kHeadToNeck : kHalfArm};
  list.Add(sprite_, ToWorld() * Transform::At(pivot), kWhite, kRoadZombieOrder + (isHead_ ? 2 : -1));
}

OnlineZombieRide::OnlineZombieRide(World& world, const BodyParts& look, float leftDestX, float rightDestX)
    : Object(world),
      leftDestX(leftDestX),
      rightDestX(rightDestX),
      look_(look),
      figure_(world.engine.atlases, look, static_cast<Gait>(world.engine.decoration.Range(1, 4))),
      zombieRB_(*this, LivingDef()),
      blood_(world.Spawn<ParticleSystem>(StyleOf(Effect::Gore))),
      sound_(world.engine.audio, world.engine.audio.effects) {
  blood_.SetParent(this);
}

void OnlineZombieRide::OnStart() {
  Random& random = world.engine.random;
  timetomove_ = world.time.Now() + random.Range(0.51f, 15.51f);
  PickDestination();
  timetovoice_ = world.time.Now() + random.Range(1.51f, 5.51f);
  figure_.Advance(world.engine.decoration.Value() * 2);
}

void OnlineZombieRide::PickDestination() {
  destinationX_ = world.engine.random.Range(leftDestX, rightDestX);
  FaceDestination();
}

void OnlineZombieRide::FaceDestination() { isLeft_ = destinationX_ <= Position().x; }

bool OnlineZombieRide::IsVisible() const {
  const Rect view = world.camera.Visible();
  const Vec2 at = Position();
  return at.x + kLivingSize.x > view.min.x && at.x - kLivingSize.x < view.max.x;
}

void OnlineZombieRide::OnUpdate() {
  if (dead_) {
    if (isSleep_ || zombieRB_.Velocity().Length() > kRestSpeed) return;
    isSleep_ = true;
    zombieRB_.SetMotion(Motion::Static);
    return;
  }
  // Off screen it neither walks nor calls.
  if (!IsVisible()) return;
  const float now = world.time.Now();
  if (now >= timetovoice_) {
    sound_.x = Position().x;
    sound_.PlayOneShot("zombie/voice", 0.6f);
    timetovoice_ = now + world.engine.random.Range(1.51f, 5.51f);
  }
  figure_.Advance(world.time.Delta());
  if (now >= timetomove_) Walk();
}

void OnlineZombieRide::Walk() {
  if (!moving_) {
    moving_ = true;
    figure_.Walk(1);
  }
  const Physics& physics = world.physics;
  const auto ground = [&](Vec2 from, Vec2 direction) -> std::optional<Vec2> {
    const CastHit hit = physics.Raycast(from, direction, kRayLength, kRoadLayer);
    if (!hit) return std::nullopt;
    return from + direction * hit.distance;
  };
  if (position.x != destinationX_) {
    const Vec2 rayFrom = position + Vec2{0, kRayRise};
    const std::optional<Vec2> below = ground(rayFrom, {0, -1});
    if (below) destinationY_ = below->y + kStand;
    position.x = MoveTowards(position.x, destinationX_, kWalkSpeed * world.time.Delta());
    position.y = destinationY_;
    const Vec2 from = position + Vec2{0, kRayRise};
    const std::optional<Vec2> under = ground(from, {0, -1});
    const std::optional<Vec2> left = ground(from, Vec2{-1, -1}.Normalized());
    const std::optional<Vec2> right = ground(from, Vec2{1, -1}.Normalized());
    if (under && left && right) {
      const Vec2 toLeft = (*left - *under).Normalized();
      const Vec2 toRight = (*right - *under).Normalized();
      const float a = OnlineHelpers::Angle({0, 1}, toLeft);
      const float b = OnlineHelpers::Angle(toLeft, toRight);
      rotation = a + b / 2 + (b > 0 ? 180.f : 0.f);
    }
    return;
  }
  figure_.Stop();
  moving_ = false;
  timetomove_ = world.time.Now() + world.engine.random.Range(0.51f, 15.51f);
  PickDestination();
}

void OnlineZombieRide::MakeRagdoll(Vec2 hitForce) {
  if (dead_) return;
  dead_ = true;
  // The living zombie's box lets the car through; the dead one is solid, and heavy.
  const Transform place = Place();
  const Vec2 head = place * figure_.HeadPoint();
  const Vec2 shoulder = place * (figure_.BodyPoint() + Vec2{0, 0.12f});
  Atlases& atlases = world.engine.atlases;
  Shape torso = Shape::Box(kTorsoSize, {0, -0.1f});
  torso.density = kFleshDensity;
  zombieRB_.SetShapes({torso});
  zombieRB_.SetContacts(kRoadLayer | kBoxLayer, false);
  world.physics.SetLayer(kDebrisLayer, *this);
  zombieRB_.SetMotion(Motion::Dynamic);
  figure_.Show(FigurePart::Head, false);
  figure_.Show(FigurePart::Arm1, false);
  figure_.Show(FigurePart::Arm2, false);

  const auto limb = [&](const std::string& picture, Vec2 centre, Vec2 size, bool isHead, Vec2 anchor) {
    ZombieDrop& drop = world.Spawn<ZombieDrop>(*this, atlases.Get(picture), size, isHead);
    drop.position = centre;
    drop.rotation = rotation;
    drop.scale = {isLeft_ ? 1.f : -1.f, 1};
    drop.joint = world.physics.AddHinge(zombieRB_, drop.rb, {.anchor = anchor, .breakForce = kLimbBreakForce});
    zDrops_.push_back(&drop);
  };
  limb(look_.head, head, kHeadSize, true, head - Vec2{0, kHeadToNeck});
  limb(look_.arm1, shoulder - Vec2{0, kHalfArm}, kArmSize, false, shoulder);
  limb(look_.arm2, shoulder - Vec2{0, kHalfArm}, kArmSize, false, shoulder);

  const float vx = hitForce.x;
  zombieRB_.ApplyImpulse({5 * vx, 10 * vx});
  blood_.Emit(18);
  sound_.x = Position().x;
  sound_.PlayOneShot("zombie/attack");
  if (onKilled) onKilled();
}

Transform OnlineZombieRide::Place() const { return ToWorld() * Transform::At({}, 0, {isLeft_ ? 1.f : -1.f, 1}); }

void OnlineZombieRide::OnDraw(DrawList& list) const { figure_.Draw(list, Place(), kRoadZombieOrder); }

}  // namespace dunmere
