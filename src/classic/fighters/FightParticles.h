#pragma once

#include "engine/anim/Particles.h"

namespace dunmere::classic {

/// The muzzle flashes and the blood of a classic fight, in one pool each. Decoration only: nothing here changes an
/// outcome, and it draws on no generator that the game's rules use.
class FightParticles : public Object {
 public:
  explicit FightParticles(World& world);

  /// `direction` is the way the shot flies along x: 1 to the right.
  void Shot(Vec2 muzzle, float direction);
  /// A wound at `at`, the drops flying away from the shooter, the way the shot flew.
  void Blood(Vec2 at, float direction);

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  Particles flash_;
  Particles glow_;
  Particles drops_;
};

}  // namespace dunmere::classic
