#pragma once

#include "figures/Figure.h"
#include "online/combat/actors/Target.h"
#include "online/combat/rules/Burning.h"

namespace dunmere {

/// What survivors and zombies share: they face a side, walk, ride lifts, burn and leave a body.
class Combatant : public Target {
 public:
  static constexpr Vec2 kSize{0.5f, -2 * Figure::kFeet};

  void Fired(float damageHit, std::string_view killerID = {}) override;
  bool IsFired() const { return burning_.IsFired(); }
  bool IsInLift() const { return inLift_; }

 protected:
  Combatant(World& world, Arena& arena, const BodyDef& body, int order);

  virtual Figure& Rig() = 0;

  void Face(float x) { isLeft_ = x <= Position().x; }
  /// Moves by at most `step`, and arrives at exactly `x`.
  void StepTowards(float x, float step);
  /// Moves straight by at most `step`, and arrives at exactly `to`.
  void StepTowards(Vec2 to, float step);
  /// Vanishes, and steps out at the height `y`. Nothing can hit it meanwhile.
  Routine Lift(float y, float seconds = 0.5f);
  /// Goes up or down to the height `y` in sight, as on a flight of stairs. Nothing can hit it meanwhile either.
  Routine Climb(float y, float seconds);

  /// Animates and burns. Every frame, also when dead.
  void Live();
  /// Takes it out of the fight, and out of the world after `seconds`.
  void BecomeCorpse(float seconds);

  /// From the figure's own space to the world.
  Transform Place() const;
  int Order() const;

  bool isLeft_ = true;
  bool inLift_ = false;
  /// In a lift, but seen climbing.
  bool isInSight_ = false;
  int order_;
  /// Whoever hit it last, and so is credited with its burns too.
  std::string killerID_;

 private:
  Burning burning_;
  float corpseSecondsLeft_ = 0;
};

}  // namespace dunmere
