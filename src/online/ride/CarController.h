#pragma once

#include <functional>

#include "engine/anim/Particles.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "figures/SurvivorFigure.h"

namespace dunmere {

/// A wheel of the car: it rolls on the road, and flies off when the car blows up.
class CarWheel : public Object {
 public:
  CarWheel(World& world, float radius);

  Body body;
  /// Grey once the car has burnt out.
  Color tint = kWhite;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  const Sprite& sprite_;
  float radius_;
};

/// A piece of the car's bodywork: drawn with it while it holds, and thrown off once it breaks away.
struct CarPartPlan {
  std::string_view picture;
  /// On the car, from its centre, facing right.
  Vec2 at;
  std::vector<Vec2> outline;
};

/// A part that broke away: debris that rolls about the road.
class CarDebris : public Object {
 public:
  CarDebris(World& world, const CarPartPlan& part, Color tint, Vec2 push);

 protected:
  void OnStart() override;
  void OnDraw(DrawList& list) const override;

 private:
  Vec2 push_;
  const Sprite& sprite_;
  Color tint_;
  Body body_;
};

/// The car: a body on two sprung wheels with motors, steered by the pedals and the tilt, worn down by crashes. It ends
/// the ride once: stopped past the finish, or blown up.
class CarController : public Object {
 public:
  /// Motor speed in degrees a second.
  static constexpr float kSpeed = 500;

  CarController(World& world, const BodyParts& driver);

  /// Both come once, and only one of them.
  std::function<void(bool isWin)> rideComlete;
  std::function<void(float intencity)> doShake;
  /// A zombie went under the wheels.
  std::function<void()> zombieKilled;

  float speed = kSpeed;
  float carHP = 100;
  /// Wears the car down by `damage`, as a crash does: parts may come off, the engine smokes, and at none left it burns.
  void TakeDamage(float damage);
  /// Takes its place and its wheels there, turned as it is; call once, before the first step.
  void PlaceAt(Vec2 at);

  // The pedals and the tilt: each press, and its release.
  void CarAccelerate();
  void CarDecelerate();
  void CarStop();
  void CarRotateLeft();
  void CarRotateRight();
  void CarRotateStop();

  /// Whether the pedals and the tilt are still offered.
  bool AreButtonsShown() const { return areButtonsShown_; }
  bool IsStarted() const { return isStarted_; }
  bool IsStarting() const { return isStarting_; }
  bool IsMoving() const { return isMoving_; }
  bool IsRotated() const { return isRotated_; }
  bool IsDead() const { return dead_; }
  bool HasFinished() const { return hasFinished_; }
  /// The share of its health that the health bar shows: as the last hit that still counted left it.
  float HealthBar() const { return carHPBar_; }
  float Speed() const;
  int PartsLeft() const { return static_cast<int>(carParts_.size()); }
  /// The engine's pitch, for the tests of its sound.
  float EnginePitch() const { return carAudio_.pitch; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnContactBegin(Object& other) override;
  void OnDraw(DrawList& list) const override;

 private:
  Routine StartEngine();
  Routine FinalRoll();
  Routine Death();
  void Drive(float motorSpeed);
  void EngineStop(bool isWin);
  void HealthCheck();
  void BreakPart();
  void UpdateDirt(const Handle<WheelJoint>& joint, ParticleSystem& forward, ParticleSystem& backward);
  void StopDirt();
  void StopNoise();
  ParticleSystem& Effect(const ParticleStyle& style, Vec2 at);
  Vec2 OnCar(Vec2 local) const { return ToWorld() * local; }

  Body carRB_;
  CarWheel& rear_;
  CarWheel& front_;
  Handle<WheelJoint> wheelR_;
  Handle<WheelJoint> wheelF_;
  Motor motor_;
  std::vector<CarPartPlan> carParts_;
  SurvivorFigure figure_;
  const Sprite& bodySprite_;
  Color tint_ = kWhite;

  ParticleSystem& smokeStop_;
  ParticleSystem& smokeRide_;
  ParticleSystem& wheelDropRL_;
  ParticleSystem& wheelDropRR_;
  ParticleSystem& wheelDropFL_;
  ParticleSystem& wheelDropFR_;
  ParticleSystem& engineSmoke_;
  ParticleSystem& engineFire_;
  ParticleSystem& explosion_;
  ParticleSystem& sparks_;
  ParticleSystem& boxParts_;

  AudioSource carAudio_;
  AudioSource dropAudio_;
  AudioSource hits_;

  bool isMoving_ = false;
  bool isStarted_ = false;
  bool isStarting_ = false;
  bool dead_ = false;
  bool isRotated_ = false;
  bool hasFinished_ = false;
  bool hasEnded_ = false;
  bool areButtonsShown_ = true;
  float rotateAngle_ = 0;
  float carHPBar_ = 1;
  /// How fast it went before the last step, which is what a crash in that step meets.
  float speedBeforeStep_ = 0;
};

}  // namespace dunmere
