#pragma once

#include "figures/Figure.h"

namespace dunmere {

struct ZombieClips;

/// How a zombie moves. A normal one has any of the first three.
enum class Gait { Shamble = 1, Limp, Stagger, Toxic, Speedy, Skeleton };

class ZombieFigure : public Figure {
 public:
  /// World units a second that one unit of `Walk`'s speed stands for.
  static constexpr float kPace = 0.4f;

  ZombieFigure(Atlases& atlases, const BodyParts& look, Gait gait);

  /// The feet do not slip when the figure is moved at `speed` times `kPace`. Call again to change the speed.
  void Walk(float speed = 1);
  void Stop();
  /// Stands and strikes once, within half a second; the toxic zombie spits.
  void Attack();
  /// The body lands after half a second.
  void Die();

 private:
  const ZombieClips* clips_;
};

}  // namespace dunmere
