/*
 * Drives the player's car in the ride: engine, wheels, tilt, damage, wreck and finish. The buttons
 * only set motor and tilt state; the wheel joints turn that into motion, and OnUpdate adds the
 * tilt, the dirt and the engine's pitch. Contacts cost health, and HealthCheck turns low health
 * into lost parts, smoke and finally Death. The finish leads through EngineStop to FinalRoll, the
 * wreck through Death to EngineStop, and hasEnded_ lets just one of them report the result.
 * PlaceAt has to come before driving, since it creates the joints.
 */
#include "online/ride/CarController.h"

#include "core/Math.h"
#include "core/Random.h"
#include "engine/world/World.h"
#include "online/ride/OnlineZombieRide.h"
#include "online/ride/RideLayers.h"
#include "online/ride/RideThings.h"

namespace dunmere {
namespace {

/// A sturdy estate on wheels of a size that a car has, its overhangs long enough to scrape a crest: quick enough that
/// crashes hurt, and top-heavy enough to go over when it is driven flat out.
constexpr float kWheelRadius = 0.55f;
/// The wheel's picture is drawn for this radius.
constexpr float kPictureRadius = 0.55f;
// Axles are given in the car's own frame. They place the wheels and, one wheel radius lower, the
// dirt at the ground.
constexpr Vec2 kRearAxle{-1.05f, -0.4f};
constexpr Vec2 kFrontAxle{1.1f, -0.4f};
/// Enough to climb the steepest hill from a standstill, not enough to flip the car by itself.
constexpr float kMotorTorque = 160;
constexpr float kSpringHertz = 3.6f;
constexpr float kSpringDamping = 0.55f;
/// The cab carries what the roof does, so that the car sits top-heavy on its springs.
constexpr float kHullDensity = 0.75f;
constexpr float kCabDensity = 1.8f;
constexpr float kWheelDensity = 1.2f;
constexpr Vec2 kDriverSeat{-0.2f, 0.3f};
constexpr float kDriverScale = 0.72f;
constexpr Vec2 kExhaust{-1.98f, -0.45f};
constexpr Vec2 kBonnet{1.25f, 0.22f};

/// What is fast enough to hurt, and what is slow enough to leave the dirt alone.
constexpr float kCrashSpeed = 2;
// Damage for each unit of speed in a crash against anything but a box or a zombie: hitting at
// speed 8 costs 2 health.
constexpr float kCrashDamagePerSpeed = 0.25f;
constexpr float kRolledOut = 1.5f;
// Angular impulse per second while a tilt button is held. Left is positive and right negative.
constexpr float kTilt = 20;
// Reverse turns the wheels at half the forward speed. The threshold for backward dirt in
// UpdateDirt is set just under this share and has to change with it.
constexpr float kReverseShare = 0.5f;
constexpr float kBurnSeconds = 2;
constexpr float kHitVolume = 0.2f;
constexpr float kWheelThrow = 10;
constexpr Color kBurnt{0.3f, 0.3f, 0.3f, 1};

// Pulls down the dirt, sparks and splinters. The smoke styles carry upward values of their own
// instead.
constexpr Vec2 kGravity{0, -9};
constexpr Color kDust = Color::Hex(0xb59d74);
constexpr Color kExhaustGrey = Color::Hex(0x8a8a8a);
constexpr Color kSoot = Color::Hex(0x2f2d2b);
constexpr Color kFire = Color::Hex(0xffb347);
// The alpha of 0 makes flames and blast fade out as they redden.
constexpr Color kEmber = Color::Hex(0xd8402f, 0);

// clang-format off
constexpr ParticleStyle kIdleSmoke{.picture = "effects/smoke", .order = kCarOrder - 2, .lifetime = {0.8f, 1.3f},
    .speed = {0.3f, 0.5f}, .direction = {100, 150}, .gravity = {0, 0.3f}, .size = {0.1f, 0.16f}, .growth = 3,
    .rotation = {0, 360}, .spin = {-60, 60}, .startColor = kExhaustGrey.Faded(0.45f),
    .endColor = kExhaustGrey.Faded(0), .rate = 6};
constexpr ParticleStyle kRideSmoke{.picture = "effects/smoke", .order = kCarOrder - 2, .lifetime = {0.6f, 1},
    .speed = {0.6f, 1.1f}, .direction = {150, 200}, .gravity = {0, 0.4f}, .size = {0.14f, 0.22f}, .growth = 3.5f,
    .rotation = {0, 360}, .spin = {-80, 80}, .startColor = kSoot.Faded(0.5f), .endColor = kSoot.Faded(0),
    .rate = 16};
// Thrown up and to the left, which is behind a car that faces right, so it belongs to driving
// forward. The next style is its counterpart to the right, for wheels that spin in reverse.
constexpr ParticleStyle kDirtBack{.picture = "effects/dust", .order = kCarEffectOrder, .lifetime = {0.4f, 0.8f},
    .speed = {2, 4.5f}, .direction = {120, 165}, .area = {0.3f, 0.05f}, .gravity = kGravity, .drag = 1,
    .size = {0.25f, 0.55f}, .growth = 2, .rotation = {0, 360}, .startColor = kDust.Faded(0.85f),
    .endColor = kDust.Faded(0), .rate = 40};
constexpr ParticleStyle kDirtFront{.picture = "effects/dust", .order = kCarEffectOrder, .lifetime = {0.4f, 0.8f},
    .speed = {2, 4}, .direction = {15, 60}, .area = {0.3f, 0.05f}, .gravity = kGravity, .drag = 1,
    .size = {0.25f, 0.5f}, .growth = 2, .rotation = {0, 360}, .startColor = kDust.Faded(0.85f),
    .endColor = kDust.Faded(0), .rate = 40};
constexpr ParticleStyle kEngineSmoke{.picture = "effects/smoke", .order = kCarEffectOrder, .lifetime = {1, 1.8f},
    .speed = {0.3f, 0.8f}, .direction = {70, 110}, .area = {0.4f, 0.1f}, .gravity = {-0.4f, 0.8f},
    .size = {0.25f, 0.4f}, .growth = 3, .rotation = {0, 360}, .spin = {-40, 40}, .startColor = kSoot.Faded(0.6f),
    .endColor = kSoot.Faded(0), .fadeIn = 0.1f, .rate = 10};
constexpr ParticleStyle kEngineFire{.picture = "effects/flame", .order = kCarEffectOrder + 1,
    .lifetime = {0.3f, 0.55f}, .speed = {0.6f, 1.4f}, .direction = {75, 105}, .area = {0.5f, 0.1f},
    .size = {0.5f, 0.9f}, .growth = 0.3f, .rotation = {-12, 12}, .endColor = kEmber, .rate = 30};
// This style and the two after it have no rate: they come out as single bursts through Emit and
// EmitAt. The styles above flow from Play until Stop.
constexpr ParticleStyle kExplosion{.picture = "effects/blast", .order = kCarEffectOrder + 2,
    .lifetime = {0.4f, 0.9f}, .speed = {1, 6}, .direction = {0, 180}, .area = {1.6f, 0.6f}, .drag = 3,
    .size = {0.7f, 1.5f}, .growth = 2.2f, .rotation = {0, 360}, .spin = {-90, 90}, .endColor = kEmber};
constexpr ParticleStyle kSparks{.picture = "effects/spark", .order = kCarEffectOrder + 1, .blend = Blend::Add,
    .lifetime = {0.15f, 0.4f}, .speed = {2, 6}, .direction = {20, 160}, .gravity = kGravity, .size = {0.4f, 0.8f},
    .alignsToMotion = true, .startColor = kFire, .endColor = kFire.Faded(0)};
constexpr ParticleStyle kBoxParts{.picture = "effects/debris", .order = kCarEffectOrder, .lifetime = {0.5f, 0.9f},
    .speed = {1.5f, 5}, .direction = {10, 170}, .area = {0.5f, 0.5f}, .gravity = kGravity, .size = {0.7f, 1.4f},
    .spin = {-700, 700}, .startColor = Color::Hex(0xa8773f), .endColor = Color::Hex(0xa8773f, 0)};
// clang-format on

/// The bodywork that can come off, on a car that faces right.
std::vector<CarPartPlan> CarParts() {
  // Each part has its picture, its place on the car and an outline around its own middle. The
  // outline becomes the collision shape once the part has come off; until then a part is only
  // drawn.
  return {
      {"ride/bonnet", {1.25f, 0.2f}, {{-0.64f, -0.08f}, {0.64f, -0.08f}, {0.64f, 0.06f}, {-0.64f, 0.1f}}},
      {"ride/door", {0.03f, -0.13f}, {{-0.4f, -0.31f}, {0.4f, -0.31f}, {0.4f, 0.31f}, {-0.4f, 0.31f}}},
      {"ride/bumper_front", {2.02f, -0.32f}, {{-0.09f, -0.14f}, {0.1f, -0.14f}, {0.1f, 0.14f}, {-0.09f, 0.14f}}},
      {"ride/bumper_rear", {-2.0f, -0.3f}, {{-0.1f, -0.1f}, {0.08f, -0.1f}, {0.08f, 0.1f}, {-0.1f, 0.1f}}},
      {"ride/rack", {-0.8f, 0.88f}, {{-0.88f, -0.08f}, {0.88f, -0.08f}, {0.88f, 0.2f}, {-0.88f, 0.2f}}},
      {"ride/spare", {-2.08f, 0.08f}, {{-0.1f, -0.31f}, {0.1f, -0.31f}, {0.1f, 0.31f}, {-0.1f, 0.31f}}},
  };
}

std::vector<Shape> ChassisShapes() {
  // The ends slope up from the sills, so that the car climbs what its wheels can; its belly sits a
  // little above the sills that are drawn.
  Shape hull = Shape::Polygon({{-1.96f, -0.18f},
                               {-1.55f, -0.38f},
                               {1.6f, -0.38f},
                               {2.02f, -0.12f},
                               {2.02f, 0.06f},
                               {0.58f, 0.22f},
                               {-1.96f, 0.22f}});
  // The cab's floor lies at 0.2, just under the hull's top at 0.22, so there is no gap between the
  // two shapes. Its density is 2.4 times that of the hull, which raises the centre of mass.
  Shape cab = Shape::Polygon({{-1.9f, 0.2f}, {0.56f, 0.2f}, {0.14f, 0.82f}, {-1.86f, 0.82f}});
  hull.density = kHullDensity;
  cab.density = kCabDensity;
  for (Shape* shape : {&hull, &cab}) shape->friction = 0.5f;
  return {hull, cab};
}

}  // namespace

CarWheel::CarWheel(World& world, float radius)
    : Object(world),
      // A box meets the car's body, which pushes it on or breaks it, and never lies under a wheel.
      body(*this, {.motion = Motion::Dynamic,
                   .layer = kCarLayer,
                   .touches = kRoadLayer,
                   .radius = radius,
                   .canRotate = true,
                   .density = kWheelDensity,
                   .friction = 1.6f}),
      sprite_(world.engine.atlases.Get("ride/wheel")),
      radius_(radius) {}

// The picture is scaled with the radius, so that the drawn rim stays on the physical one if the
// wheel's size is changed.
void CarWheel::OnDraw(DrawList& list) const {
  const float size = radius_ / kPictureRadius;
  list.Add(sprite_, ToWorld() * Transform::At({}, 0, {size, size}), tint, kCarOrder + 2);
}

CarDebris::CarDebris(World& world, const CarPartPlan& part, Color tint, Vec2 push)
    : Object(world),
      push_(push),
      sprite_(world.engine.atlases.Get(part.picture)),
      tint_(tint),
      body_(*this,
            {.motion = Motion::Dynamic,
             .layer = kDebrisLayer,
             .touches = kRoadLayer | kBoxLayer | kDebrisLayer,
             .canRotate = true},
            {Shape::Polygon(part.outline)}) {}

// The push waits until the start because BreakPart sets the position and rotation only after
// spawning the piece.
void CarDebris::OnStart() { body_.ApplyImpulse(push_); }

void CarDebris::OnDraw(DrawList& list) const { list.Add(sprite_, ToWorld(), tint_, kCarOrder + 1); }

// The wheels are spawned as objects of their own and are not children of the car; the joints from
// PlaceAt are what holds them to it. The effects, in contrast, are parented here and follow the
// car.
CarController::CarController(World& world, const BodyParts& driver)
    : Object(world),
      carRB_(*this,
             {.motion = Motion::Dynamic,
              .layer = kCarLayer,
              .touches = kRoadLayer | kBoxLayer | kRoadZombieLayer,
              .canRotate = true},
             ChassisShapes()),
      rear_(world.Spawn<CarWheel>(kWheelRadius)),
      front_(world.Spawn<CarWheel>(kWheelRadius)),
      motor_{.speed = 0, .maxTorque = kMotorTorque},
      carParts_(CarParts()),
      figure_(world.engine.atlases, driver),
      bodySprite_(world.engine.atlases.Get("ride/car")),
      smokeStop_(Effect(kIdleSmoke, kExhaust)),
      smokeRide_(Effect(kRideSmoke, kExhaust)),
      wheelDropRL_(Effect(kDirtBack, kRearAxle - Vec2{0, kWheelRadius})),
      wheelDropRR_(Effect(kDirtFront, kRearAxle - Vec2{0, kWheelRadius})),
      wheelDropFL_(Effect(kDirtBack, kFrontAxle - Vec2{0, kWheelRadius})),
      wheelDropFR_(Effect(kDirtFront, kFrontAxle - Vec2{0, kWheelRadius})),
      engineSmoke_(Effect(kEngineSmoke, kBonnet)),
      engineFire_(Effect(kEngineFire, kBonnet)),
      explosion_(Effect(kExplosion, {})),
      sparks_(Effect(kSparks, {})),
      boxParts_(Effect(kBoxParts, {})),
      carAudio_(world.engine.audio, world.engine.audio.effects),
      dropAudio_(world.engine.audio, world.engine.audio.effects),
      hits_(world.engine.audio, world.engine.audio.effects) {}

// The position is set after the parent, and is meant in the car's frame.
ParticleSystem& CarController::Effect(const ParticleStyle& style, Vec2 at) {
  ParticleSystem& system = world.Spawn<ParticleSystem>(style);
  system.SetParent(this);
  system.position = at;
  return system;
}

// The car's own position comes first, because ToWorld works out the axles from it. The wheels must
// already be at their axles when the joints are made. Call this once: a second call would add
// another pair of joints.
void CarController::PlaceAt(Vec2 at) {
  position = at;
  rear_.position = ToWorld() * kRearAxle;
  front_.position = ToWorld() * kFrontAxle;
  const WheelDef wheel{.frequency = kSpringHertz, .dampingRatio = kSpringDamping, .motor = motor_};
  wheelR_ = world.physics.AddWheel(carRB_, rear_.body, wheel);
  wheelF_ = world.physics.AddWheel(carRB_, front_.body, wheel);
}

void CarController::OnStart() {
  // Both wheels pull as hard as the front one may.
  if (const WheelJoint* front = wheelF_.Get()) motor_.maxTorque = front->motor.maxTorque;
  carHPBar_ = 1;
  figure_.Advance(world.engine.decoration.Value());
}

float CarController::Speed() const { return carRB_.Velocity().Length(); }

// The first press only starts the engine, and isStarting_ keeps further presses from starting it
// twice. Driving needs another call once StartEngine has finished. The speed is negative because
// the wheels of a car that faces right turn clockwise to go forward.
void CarController::CarAccelerate() {
  if (!areButtonsShown_) return;
  if (!isStarted_) {
    if (!isStarting_) Run(StartEngine());
    return;
  }
  Drive(-speed);
}

void CarController::CarDecelerate() {
  if (areButtonsShown_ && isStarted_) Drive(speed * kReverseShare);
}

void CarController::Drive(float motorSpeed) {
  isMoving_ = true;
  motor_.speed = motorSpeed;
  // The motor's settings are copied into each joint, so changing motor_ alone has no effect on the
  // wheels. A handle without a joint is passed over.
  for (const Handle<WheelJoint>& handle : {wheelR_, wheelF_}) {
    if (WheelJoint* joint = handle.Get()) {
      joint->motor = motor_;
      joint->isMotorOn = true;
    }
  }
  smokeStop_.Stop();
  smokeRide_.Play();
}

// Switching the motors off lets the wheels roll freely. EngineStop does the opposite and leaves
// them on at speed 0, which brakes.
void CarController::CarStop() {
  if (!areButtonsShown_) return;
  carAudio_.pitch = 1;
  isMoving_ = false;
  for (const Handle<WheelJoint>& handle : {wheelR_, wheelF_}) {
    if (WheelJoint* joint = handle.Get()) joint->isMotorOn = false;
  }
  smokeStop_.Play();
  smokeRide_.Stop();
}

void CarController::CarRotateLeft() {
  if (!areButtonsShown_ || !isStarted_) return;
  rotateAngle_ = kTilt;
  isRotated_ = true;
}

void CarController::CarRotateRight() {
  if (!areButtonsShown_ || !isStarted_) return;
  rotateAngle_ = -kTilt;
  isRotated_ = true;
}

// Unlike the other tilt methods this one has no condition, so it still works after the buttons are
// hidden. EngineStop relies on that, as it hides them before calling it.
void CarController::CarRotateStop() {
  rotateAngle_ = 0;
  isRotated_ = false;
}

Routine CarController::StartEngine() {
  isStarting_ = true;
  // The start sound must not loop, or the wait below would never end.
  carAudio_.loop = false;
  carAudio_.SetClip("ride/engine_start");
  carAudio_.Play();
  co_await Until{[this] { return !carAudio_.IsPlaying(); }};
  isStarting_ = false;
  // A car that died while it was starting stays off.
  if (!areButtonsShown_) co_return;
  carAudio_.loop = true;
  carAudio_.SetClip("ride/engine_loop");
  carAudio_.Play();
  smokeStop_.Play();
  // Set last: until then CarAccelerate does not drive, and OnUpdate leaves the engine's pitch
  // alone.
  isStarted_ = true;
}

// Keeps the speed from before the physics step. By the time a contact is reported the crash may
// already have slowed the car, and the damage would come out too small.
void CarController::OnFixedUpdate() { speedBeforeStep_ = Speed(); }

void CarController::OnUpdate() {
  carAudio_.x = dropAudio_.x = hits_.x = Position().x;
  // Multiplying by the frame time makes the tilt independent of the frame rate: a frame of 0.02
  // seconds gives 0.4, fifty of them give 20.
  if (isRotated_) carRB_.ApplyAngularImpulse(rotateAngle_ * world.time.Delta());
  // This also protects the final roll: EngineStop has cleared isStarted_, so the StopDirt calls
  // below do not cut off the dirt that FinalRoll plays.
  if (!isStarted_) return;
  if (!isMoving_) return StopDirt();
  const float carSpeed = Speed();
  // Dirt flies only while the car is slow and its wheels spin, as when it digs in on a slope.
  if (carSpeed > kCrashSpeed) {
    StopDirt();
  } else {
    // Each wheel in turn starts or stops the noise of its dirt, the rear first: the front wheel has the last word.
    UpdateDirt(wheelR_, wheelDropRL_, wheelDropRR_);
    UpdateDirt(wheelF_, wheelDropFL_, wheelDropFR_);
  }
  // The pitch rises with the speed and is capped: speed 3.5 gives 1.5, and from 5.25 on it stays
  // at 1.75.
  carAudio_.pitch = 1 + std::min(carSpeed / 7, 0.75f);
}

// A wheel throws dirt once it reaches nine tenths of the speed that its motor asks for. With speed
// at 1000, forward asks for -1000 and dirt starts at -900; reverse asks for 500 and dirt starts at
// 450. A missing joint counts as a wheel at rest.
void CarController::UpdateDirt(const Handle<WheelJoint>& handle, ParticleSystem& forward, ParticleSystem& backward) {
  const WheelJoint* joint = handle.Get();
  const float turning = joint ? joint->Speed() : 0;
  const bool spinsForward = turning <= -0.9f * speed;
  const bool spinsBack = turning >= 0.45f * speed;
  spinsForward ? forward.Play() : forward.Stop();
  spinsBack ? backward.Play() : backward.Stop();
  if (!spinsForward && !spinsBack) return StopNoise();
  // Called every frame, so a running sound is left alone instead of being restarted.
  if (dropAudio_.IsPlaying()) return;
  dropAudio_.loop = true;
  dropAudio_.SetClip("ride/dirt");
  dropAudio_.Play();
}

void CarController::StopDirt() {
  for (ParticleSystem* dirt : {&wheelDropRL_, &wheelDropRR_, &wheelDropFL_, &wheelDropFR_}) dirt->Stop();
  StopNoise();
}

void CarController::StopNoise() {
  if (!dropAudio_.IsPlaying()) return;
  dropAudio_.Stop();
  // It starts again somewhere else in its loop, so that the same stones are not heard every time.
  if (dropAudio_.clip) dropAudio_.startPosition = world.engine.decoration.Range(0.f, dropAudio_.clip->length);
}

// Sorts what the car's body has met. A living zombie costs 1 health at any speed, and a dead one
// is ignored, so a body cannot be counted twice. Reaching the finish ends the ride. Anything else
// hurts only from kCrashSpeed upward, and a box breaks at a fixed cost of 1.
void CarController::OnContactBegin(Object& other) {
  if (auto* zombie = dynamic_cast<OnlineZombieRide*>(&other)) {
    if (zombie->IsDead()) return;
    const Vec2 velocity = carRB_.Velocity();
    zombie->MakeRagdoll(velocity);
    hits_.PlayOneShot("ride/crash", kHitVolume);
    hits_.PlayOneShot("ride/body");
    // The impulse works against the horizontal travel, whichever way the car is going, and adds a
    // small hop.
    carRB_.ApplyImpulse({-velocity.x, 2.5f});
    if (zombieKilled) zombieKilled();
    return TakeDamage(1);
  }
  // The test for dead_ is needed because isStarted_ stays true while the car burns. After a win,
  // the HealthCheck call returns at once, since hasFinished_ is set by then.
  if (dynamic_cast<RideFinish*>(&other)) {
    // A burning car is no longer driven, and cannot win.
    if (isStarted_ && !dead_) EngineStop(true);
    return HealthCheck();
  }
  // The larger of the two speeds counts, so a car that the impact has already stopped is still
  // charged for how fast it came.
  const float carSpeed = std::max(speedBeforeStep_, Speed());
  if (carSpeed < kCrashSpeed) return;
  // The contact point has to be read before the box is destroyed. If there is none, the burst
  // comes from the car's position.
  const Vec2 at = carRB_.ContactPoint(other).value_or(Position());
  const bool isBox = dynamic_cast<RideBox*>(&other) != nullptr;
  if (isBox) {
    boxParts_.EmitAt(16, at);
    hits_.PlayOneShot("ride/box");
    other.Destroy();
  } else {
    sparks_.EmitAt(12, at);
  }
  hits_.PlayOneShot("ride/crash", kHitVolume);
  TakeDamage(isBox ? 1 : kCrashDamagePerSpeed * carSpeed);
}

void CarController::TakeDamage(float damage) {
  carHP -= damage;
  HealthCheck();
}

void CarController::HealthCheck() {
  // The first of the finish and the wreck decides the ride.
  if (dead_ || hasFinished_) return;
  carHPBar_ = carHP / 100;
  // Each check below 50 health has a one in four chance to tear off a part, so a car that keeps
  // being hit loses its bodywork bit by bit.
  if (carHP < 50 && world.engine.random.Chance(0.25f)) BreakPart();
  if (carHP > 0 && carHP < 25 && !engineSmoke_.IsPlaying()) engineSmoke_.Play();
  if (carHP > 0) return;
  // Set before Death runs, so that later hits during the burn return at the top and cannot start a
  // second one.
  dead_ = true;
  Run(Death());
}

// The piece appears where the part was drawn, with the car's rotation and tint, and then goes its
// own way. Erasing the entry stops OnDraw from drawing it on the car. That has to come last,
// because the debris is built and placed from the entry.
void CarController::BreakPart() {
  if (carParts_.empty()) return;
  Random& random = world.engine.random;
  const auto part = carParts_.begin() + random.Range(0, static_cast<int>(carParts_.size()));
  const Vec2 push{random.Range(-1.01f, 1.01f), random.Range(-1.01f, 1.01f)};
  CarDebris& debris = world.Spawn<CarDebris>(*part, tint_, push);
  debris.position = OnCar(part->at);
  debris.rotation = rotation;
  carParts_.erase(part);
}

// Serves both the finish and the wreck. Clearing areButtonsShown_ makes the driving and tilting
// methods return early from here on, and CarStop too, so the brake set below is not released.
void CarController::EngineStop(bool isWin) {
  areButtonsShown_ = false;
  isMoving_ = false;
  isStarted_ = false;
  // A tilt button that is hidden while held would otherwise turn the car for ever.
  CarRotateStop();
  carAudio_.pitch = 1;
  carAudio_.loop = false;
  carAudio_.SetClip("ride/engine_stop");
  carAudio_.Play();
  smokeStop_.Stop();
  smokeRide_.Stop();
  motor_.speed = 0;
  // Motors that stay on at speed 0 hold the wheels back and bring the car to rest.
  for (const Handle<WheelJoint>& handle : {wheelR_, wheelF_}) {
    if (WheelJoint* joint = handle.Get()) {
      joint->motor = motor_;
      joint->isMotorOn = true;
    }
  }
  if (!isWin) return;
  hasFinished_ = true;
  Run(FinalRoll());
}

Routine CarController::FinalRoll() {
  dropAudio_.loop = true;
  dropAudio_.SetClip("ride/dirt");
  dropAudio_.Play();
  wheelDropRR_.Play();
  wheelDropFR_.Play();
  // The win is reported only when the car has slowed below 1.5. A car that is already slower does
  // not have to wait.
  co_await Until{[this] { return Speed() < kRolledOut; }};
  dropAudio_.Stop();
  wheelDropRR_.Stop();
  wheelDropFR_.Stop();
  // The exchange marks the ride as ended and tells whether it was before, so the callback runs at
  // most once.
  if (!std::exchange(hasEnded_, true) && rideComlete) rideComlete(true);
}

// The car burns for two seconds before the engine stops and the blast comes, and the loss is
// reported at the very end. The burnt tint goes to the body, the driver and both wheels, each of
// which keeps a tint of its own; parts still on the car take the body's.
Routine CarController::Death() {
  engineFire_.Play();
  co_await Seconds{kBurnSeconds};
  EngineStop(false);
  explosion_.Emit(40);
  hits_.PlayOneShot("ride/explosion");
  if (doShake) doShake(world.engine.random.Range(0.11f, 0.21f));
  tint_ = kBurnt;
  figure_.tint = kBurnt;
  rear_.tint = front_.tint = kBurnt;
  // Each joint is removed before its wheel is pushed, so that the impulse throws the wheel and
  // does not drag the car along. The front wheel flies to the right and the rear one to the left.
  for (const auto& [handle, wheel, push] :
       {std::tuple{wheelF_, &front_, kWheelThrow}, std::tuple{wheelR_, &rear_, -kWheelThrow}}) {
    if (WheelJoint* joint = handle.Get()) joint->Remove();
    wheel->body.ApplyImpulse({push, 0});
  }
  if (!std::exchange(hasEnded_, true) && rideComlete) rideComlete(false);
}

// The driver lies one layer below the body, which therefore covers his lower half where the
// picture is solid; the wheels draw themselves one layer above it. The negative horizontal scale
// mirrors the driver.
void CarController::OnDraw(DrawList& list) const {
  const Transform place = ToWorld();
  figure_.Draw(list, place * Transform::At(kDriverSeat, 0, {-kDriverScale, kDriverScale}), kCarOrder);
  list.Add(bodySprite_, place, tint_, kCarOrder + 1);
  for (const CarPartPlan& part : carParts_) {
    list.Add(world.engine.atlases.Get(part.picture), place * Transform::At(part.at), tint_, kCarOrder + 1);
  }
}

}  // namespace dunmere
