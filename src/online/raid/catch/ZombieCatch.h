#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"
#include "online/combat/actors/Wander.h"
#include "online/raid/catch/CatchRules.h"

namespace dunmere {

class CombatEffects;

/// A zombie on the catch field. It shuffles from spot to spot, groans now and then, and drops when a dart hits it.
class ZombieCatch : public Object {
 public:
  /// Drawn in front of those of a lower `depth`.
  ZombieCatch(World& world, CombatEffects& effects, const BodyParts& look, const CatchRules::FieldZombie& zombie,
              int depth);

  const CatchRules::FieldZombie zombie;
  /// Where it may walk.
  const float leftBound = -16.01f;
  const float rightBound = 20.01f;
  /// Once, when it is caught.
  std::function<void(const ZombieCatch&)> onCaught = [](const ZombieCatch&) {};

  bool IsCaught() const { return dead_; }
  /// Drawn over those of a lower one.
  int DrawOrder() const { return order_; }
  /// A dart: it is caught, once.
  void TakeDamage();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  /// The body lands.
  void LateBodyDrop();
  CombatEffects& effects_;
  Body body_;
  ZombieFigure figure_;
  AudioSource sound_;
  const int order_;
  const float MoveSpeed;
  Wander wander_;
  bool dead_ = false;
  float timetovoice_ = 0;
};

/// The zombie not yet caught that is seen in front at this point, or null.
ZombieCatch* FrontmostAt(const World& world, Vec2 point);

}  // namespace dunmere
