#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/world/World.h"
#include "online/combat/Arena.h"
#include "online/combat/Layers.h"

namespace dunmere {

/// How a hit comes, for a target that tells one kind from another: a cover keeps out shots, never a blow of the hand,
/// and lets a blast through.
enum class Blow { Shot, Hand, Blast };

/// Whatever can be hit: a figure of either side, or a defence.
class Target : public Object {
 public:
  /// Null for scenery.
  static Target* Of(Object* object) { return dynamic_cast<Target*>(object); }

  /// `killerID` is a survivor's id or `kFenceKiller`; a zombie's bite has none.
  virtual void TakeDamage(float damageHit, std::string_view killerID = {}) = 0;
  /// `TakeDamage`, for a target to which the kind of the hit matters.
  virtual void TakeBlow(float damageHit, Blow /*blow*/, std::string_view killerID = {}) {
    TakeDamage(damageHit, killerID);
  }
  /// A hit that also sets on fire what can burn.
  virtual void Fired(float damageHit, std::string_view killerID = {}) { TakeDamage(damageHit, killerID); }
  /// `Fired`, once a flamethrower's jet has arrived.
  void LateFired(float damageHit, std::string killerID = {});

  bool IsDead() const { return dead_; }
  Rect Bounds() const { return body_.Bounds(); }
  /// The point of the floor on which it stands.
  Vec2 Foot() const { return {Position().x, Bounds().min.y}; }

 protected:
  Target(World& world, Arena& arena, const BodyDef& body);

  /// For all that decides the fight.
  Random& Dice() const { return world.engine.random; }
  /// A one-shot from where it stands.
  void PlaySound(std::string_view name);
  /// Stands it on the floor, if it was put down too deep.
  void StepOutOfFloor();

  Arena& arena_;
  Body body_;
  AudioSource sound_;
  bool dead_ = false;

 private:
  friend class Dragging;
};

/// Hits each of them that can be hit.
void HitAll(const std::vector<Object*>& objects, float damageHit, std::string_view killerID);

}  // namespace dunmere
