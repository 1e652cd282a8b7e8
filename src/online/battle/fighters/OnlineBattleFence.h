#pragma once

#include <functional>

#include "engine/draw/Atlases.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/actors/Cover.h"
#include "online/combat/actors/Target.h"

namespace dunmere {

/// A cover on the battlefield, of wood or metal, that takes the shots aimed at the fighter crouching behind it. It
/// splinters or dents under them; once broken it is gone, or, explosive, it burns and blows up a few seconds later.
///
/// Nobody aims at a cover: only hits meant for a fighter behind it reach it, so it lies on no fighter's layer.
class OnlineBattleFence : public Target, public Cover {
 public:
  /// How many looks there are; the last ones are explosive.
  static constexpr int kLooks = 29;
  static constexpr int kFirstExplosive = 19;
  static constexpr float kMaxHp = 1000;
  static constexpr float kBlastRadius = 1.75f;
  static constexpr float kBlastDamage = 150;

  /// `look` is drawn at random by the scene, from 0 to `kLooks`.
  OnlineBattleFence(World& world, Arena& arena, int look);

  /// Of the looks below the explosive ones, every fourth is metal; the explosive ones are all metal.
  static bool IsWood(int look);
  static bool IsBoom(int look) { return look >= kFirstExplosive; }
  /// Wooden crates, steel plates and fuel drums; the broken look adds "_damaged".
  static std::string_view PictureOf(int look);

  const int look;
  const bool isBoom;
  const bool isWood;
  float hp = kMaxHp;
  /// Drawn over the fighters of its own row, and under those of the rows in front of it.
  int order = kDefenceOrder;
  /// The opponent's side faces the other way.
  bool isMirrored = false;
  /// Taken by a fighter: the player cannot send another there.
  bool isLocked = false;
  /// The cover is lost to whoever crouches behind it: at once, or, for an explosive one, when it catches fire or blows.
  std::function<void(OnlineBattleFence&)> onLost = [](OnlineBattleFence&) {};

  void TakeHit(float damageHit, float x) override;
  void TakeDamage(float damageHit, std::string_view /*killerID*/ = {}) override { TakeHit(damageHit, Position().x); }
  /// Broken, and burning until the blast.
  bool IsBurning() const { return hp <= 0 && !dead_; }

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  Routine Explosion();
  void Break();

  const Sprite& sprite_;
  const Sprite& damagedSprite_;
};

}  // namespace dunmere
