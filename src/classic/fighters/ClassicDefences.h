#pragma once

#include "classic/fighters/ClassicLayers.h"
#include "classic/rules/FightRules.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/DrawList.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"

namespace dunmere::classic {

/// What the barricade and the spikes share: a health kept in the record while they stand, written as 0 there when
/// it runs out, when they fall out of every contact and go.
class ClassicDefence : public Object, public Lit {
 public:
  float curhealth = 0;

 protected:
  ClassicDefence(World& world, KVMRXML& record, Layers layer, Vec2 size, float KVMRXML::* health);

  /// Takes the record's health, and stands while it is above 0.
  void Raise();
  /// Says whether it still stands, and makes it fall once its health is gone.
  bool Stands();

  KVMRXML& record_;

 private:
  float KVMRXML::* health_;
  Body body_;
  bool falling_ = false;
};

/// A barricade across the lanes.
class ClassicBarricade : public ClassicDefence, public Hittable {
 public:
  static constexpr Vec2 kSize{0.6f, 3};

  ClassicBarricade(World& world, KVMRXML& record);

  /// Stands again as the record has it, or not at all when its health is gone.
  void Enable();
  void TakeDamage(int damage) override;
  /// Its picture: 0 whole, 1 damaged, 2 broken.
  int State() const { return state_; }
  BlocksType Type() const { return type_; }

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  AudioSource sound_;
  const Sprite* picture_ = nullptr;
  BlocksType type_ = BlocksType::Wood;
  float lasthealth_ = 0;
  int state_ = 0;
};

/// Spikes that zombies cross, cut by them as they go and worn down by each.
class ClassicSpikes : public ClassicDefence {
 public:
  static constexpr Vec2 kSize{1.2f, 3};

  ClassicSpikes(World& world, KVMRXML& record);

  void Enable();
  SpikesStats Stats() const { return SpikesOf(type_); }
  PinsType Type() const { return type_; }
  /// A circular blade's turn, in degrees.
  float Spin() const { return spin_; }
  /// Heard as a zombie is cut: stakes stab, a blade bites.
  void Bite();

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  AudioSource sound_;
  const Sprite* picture_ = nullptr;
  const Sprite& blade_;
  PinsType type_ = PinsType::Short;
  float spin_ = 0;
};

}  // namespace dunmere::classic
