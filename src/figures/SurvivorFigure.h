#pragma once

#include "data/tables/GunsData.h"
#include "figures/Figure.h"

namespace dunmere {

struct GunClips;

/// Someone who carries a weapon, or empty hands. Any look will do, also a zombie's.
class SurvivorFigure : public Figure {
 public:
  /// What a figure that is not fighting can be found doing. The first three are a captive's.
  enum class Pastime { Sit, Kneel, Slump, Work, Cower };

  /// The gun's `GunLayer` chooses how it is held, fired and reloaded.
  SurvivorFigure(Atlases& atlases, const BodyParts& look, const GunSpecs& gun);
  /// Holds the gun in the pose of `layer`, a `GunLayer` or `kEmptyHands`, whatever the gun's own.
  SurvivorFigure(Atlases& atlases, const BodyParts& look, const GunSpecs& gun, int layer);
  SurvivorFigure(Atlases& atlases, const BodyParts& look);

  /// Raises the gun at once, `degrees` above the way the figure faces. It is lowered after a quiet while.
  void Aim(float degrees);
  /// In the figure's own space: the origin is the muzzle just now, and the x axis is the aim, whatever the recoil.
  Transform FirePoint() const;

  /// Steps that fit a speed in world units a second, with the aim back at rest. Call again to change the speed.
  void Walk(float speed);
  void Stop();
  /// Keeps low, the gun at rest, until the next `Stop` or `Walk`.
  void Crouch();
  /// The gun's kick, or a melee weapon's swing.
  void Shoot();
  /// Takes as long as the reload's sound.
  void Reload(float seconds);
  void Punch();
  /// Picked up by the player, and let go again.
  void Take();
  void Drop();
  void Pass(Pastime pastime);
  void Die();

 private:
  void Raise(float fadeSeconds, float seconds);
  void Lower(const AnimationClip& hold);

  const GunClips* clips_;
  int shots_ = 0;
};

}  // namespace dunmere
