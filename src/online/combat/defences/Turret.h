#pragma once

#include "online/combat/defences/OnlineFence.h"

namespace dunmere {

/// The gun on a turret's base.
class Turret {
 public:
  explicit Turret(OnlineFence& base);

  /// Every frame.
  void Update();
  /// Its clip is empty, and it waits for the player.
  bool WaitsForReload() const { return reload_ && clip_ <= 0; }
  /// It waits, and the record holds bullets; `Reload` does nothing otherwise.
  bool CanReload() const;
  /// Needs bullets in the record, but takes none.
  void Reload();
  void Rest();

  /// `place` is where the base's picture is.
  void Draw(DrawList& list, const Transform& place, int order) const;

 private:
  static constexpr int kClipSize = 30;

  void TurretTargeting();
  Target* FindTarget();
  void Shoot(Target& target);
  /// From the base's picture to the gun's.
  Transform Barrel() const;
  Vec2 FirePoint() const;

  OnlineFence& base_;
  const Sprite& gun_;
  const Vec2 pivot_;
  const Vec2 muzzle_;
  int clip_ = kClipSize;
  bool reload_ = false;
  float timeToFire_ = 0;
  bool isLeft_ = true;
  float elevation_ = 0;
  /// 1 right after a shot, falling to 0.
  float recoil_ = 0;
  /// 1 once the barrel has sunk, for want of power or of a clip.
  float droop_ = 0;
};

}  // namespace dunmere
