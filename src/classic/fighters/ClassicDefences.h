#pragma once

#include "classic/fighters/ClassicLayers.h"
#include "classic/rules/FightRules.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"

namespace dunmere::classic {

/// A barricade across the lanes. Its health is the record's while it stands; at 0 it writes 0 there and goes.
class ClassicBarricade : public Object, public Hittable {
 public:
  static constexpr Vec2 kSize{0.6f, 3};

  ClassicBarricade(World& world, KVMRXML& record);

  /// Stands again as the record has it, or not at all when its health is gone.
  void Enable();
  void TakeDamage(int damage) override;
  /// Its picture: 0 whole, 1 damaged, 2 broken.
  int State() const { return state_; }
  BlocksType Type() const { return type_; }

  float curhealth = 0;

 protected:
  void OnUpdate() override;

 private:
  KVMRXML& record_;
  Body body_;
  AudioSource sound_;
  BlocksType type_ = BlocksType::Wood;
  float lasthealth_ = 0;
  int state_ = 0;
  bool falling_ = false;
};

/// Spikes that zombies cross, cut by them as they go and worn down by each.
class ClassicSpikes : public Object {
 public:
  static constexpr Vec2 kSize{1.2f, 3};

  ClassicSpikes(World& world, KVMRXML& record);

  void Enable();
  SpikesStats Stats() const { return SpikesOf(type_); }
  PinsType Type() const { return type_; }
  /// A circular blade's turn, in degrees.
  float Spin() const { return spin_; }

  float curhealth = 0;

 protected:
  void OnUpdate() override;

 private:
  KVMRXML& record_;
  Body body_;
  PinsType type_ = PinsType::Short;
  float spin_ = 0;
  bool falling_ = false;
};

}  // namespace dunmere::classic
