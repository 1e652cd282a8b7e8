#pragma once

#include "online/combat/actors/Target.h"

namespace dunmere {

/// Lets the player pick up a survivor or a defence in placement mode, and shows how far it shoots meanwhile.
class Dragging {
 public:
  explicit Dragging(Target& owner);

  bool isMoveMode = false;

  bool IsHeld() const { return dragging_; }
  /// Each says whether it took effect.
  bool Take();
  bool Drop();
  /// Every frame.
  void Update();
  /// Stands the owner on the floor, and after a while lets nothing push it sideways.
  void Settle();

  /// The cone within which a gun at `firePoint` hits. Only while it is held.
  void DrawRadar(DrawList& list, Vec2 firePoint, float reach, bool isLeft) const;

 private:
  Routine RBlockX();

  Target& owner_;
  const Sprite& radar_;
  bool dragging_ = false;
  RoutineHandle settling_;
};

}  // namespace dunmere
