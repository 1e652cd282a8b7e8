#pragma once

#include <functional>

#include "engine/anim/Particles.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "figures/ZombieFigure.h"

namespace dunmere {

class OnlineZombieRide;

/// A limb of a run-over zombie, which tears away when its hinge is pulled too hard.
class ZombieDrop : public Object {
 public:
  ZombieDrop(World& world, OnlineZombieRide& zombie, const Sprite& sprite, Vec2 size, bool isHead);

  Body rb;
  Handle<HingeJoint> joint;
  bool IsSleep() const { return isSleep_; }

 protected:
  void OnUpdate() override;
  void OnJointBreak(Object& other) override;
  void OnContactBegin(Object& other) override;
  void OnDraw(DrawList& list) const override;

 private:
  OnlineZombieRide& zombie_;
  const Sprite& sprite_;
  ParticleSystem& blood_;
  bool isHead_;
  bool isBreaked_ = false;
  bool isSleep_ = false;
  int drops_ = 0;
};

/// A zombie that wanders on the road until the car runs it over; then it is a ragdoll, and sleeps once at rest.
class OnlineZombieRide : public Object {
 public:
  OnlineZombieRide(World& world, const BodyParts& look, float leftDestX, float rightDestX);

  float leftDestX;
  float rightDestX;
  /// Counts the kill, once.
  std::function<void()> onKilled;

  bool IsDead() const { return dead_; }
  bool IsSleep() const { return isSleep_; }
  bool IsMoving() const { return moving_; }
  bool IsVisible() const;
  /// Only the horizontal part of the car's velocity counts.
  void MakeRagdoll(Vec2 hitForce);
  const std::vector<ZombieDrop*>& Drops() const { return zDrops_; }
  AudioSource& Sound() { return sound_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  void PickDestination();
  void FaceDestination();
  void Walk();
  Transform Place() const;

  const BodyParts& look_;
  ZombieFigure figure_;
  Body zombieRB_;
  ParticleSystem& blood_;
  AudioSource sound_;
  std::vector<ZombieDrop*> zDrops_;
  bool dead_ = false;
  bool isSleep_ = false;
  bool moving_ = false;
  bool isLeft_ = true;
  float timetovoice_ = 0;
  float timetomove_ = 0;
  float destinationX_ = 0;
  float destinationY_ = 0;
};

}  // namespace dunmere
