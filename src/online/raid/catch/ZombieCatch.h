#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"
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
  float leftBound = -16.01f;
  float rightBound = 20.01f;
  /// Once, when it is caught.
  std::function<void(const ZombieCatch&)> onCaught = [](const ZombieCatch&) {};

  bool IsCaught() const { return dead_; }
  /// A dart: it is caught, once.
  void TakeDamage();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  void PlanWalk();
  /// The body lands.
  void LateBodyDrop();
  void Face(float x);

  CombatEffects& effects_;
  Body body_;
  ZombieFigure figure_;
  AudioSource sound_;
  const int order_;
  const float MoveSpeed;
  bool dead_ = false;
  bool moving_ = false;
  float timetovoice_ = 0;
  float timetomove_ = 0;
  float destinationX_ = 0;
};

}  // namespace dunmere
