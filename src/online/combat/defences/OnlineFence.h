#pragma once

#include <memory>

#include "online/combat/actors/Dragging.h"
#include "online/combat/defences/FenceKind.h"
#include "online/combat/defences/OnlineGenerator.h"

namespace dunmere {

class Turret;

/// Whose a defence is.
struct FenceOwner {
  /// The record whose bullets a turret spends. It outlives the defence.
  KVMRJSON& kvmrjson;
  Handle<OnlineGenerator> generator;
  /// On a raided base: it fights the player's attackers, and nobody tends it.
  bool isOnline = false;

  bool HasPower() const { return generator && generator->IsWorking(); }
  Layers Targets() const { return isOnline ? kRaidLayer : kEnemyLayer; }
  std::string_view EnemyTag() const { return isOnline ? kSurvTag : kEnemyTag; }
};

/// A placed defence of any of the nine kinds. Its position is the centre of its collider.
class OnlineFence : public Target {
 public:
  OnlineFence(World& world, Arena& arena, const FenceOwner& owner, const OnlineFences& stored);
  ~OnlineFence() override;

  /// Null for anything else, and for a mine, which nobody attacks.
  static OnlineFence* Obstacle(Object* object);

  const FenceType fenceType;
  float health;
  float damage;

  /// The health bar is to be shown, at `CanvasAnchor`, and with it the repair button if `NeedsRepair`.
  bool repairCanvas = false;
  bool NeedsRepair() const { return health < MaxHealth(); }
  /// A turret's reload button is to be shown, at `CanvasAnchor`.
  bool ReloadCanvas() const;
  Vec2 CanvasAnchor() const;
  float MaxHealth() const;

  /// Wear can take a turret below 0, but only a hit destroys.
  void TakeDamage(float damageHit, std::string_view killerID = {}) override;
  /// Back to full health. The caller pays.
  void Repair();
  bool CanTurretReload() const;
  void TurretReload();
  /// Puts a turret back to rest.
  void StartPosition();

  void EnableMove() { drag_.isMoveMode = true; }
  void DisableMove() { drag_.isMoveMode = false; }
  void EnableRepair() { repairCanvas = fenceType != FenceType::Mina; }
  void DisableRepair() { repairCanvas = false; }

  OnlineFences Snapshot() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;
  bool OnPress() override;
  void OnRelease() override;
  void OnDraw(DrawList& list) const override;

 private:
  friend class Turret;

  void Touch(Target& target);
  void HitThoseInside();
  void Zap();
  Routine MinaExplosion();
  void Die();
  void DrawLights(DrawList& list, int order) const;

  const FenceOwner owner_;
  const FenceKind& kind_;
  const Sprite& sprite_;
  const Sprite& damagedSprite_;
  const Sprite& glow_;
  Dragging drag_{*this};
  std::unique_ptr<Turret> turret_;
  /// A wire or an electric wall has been touched, or a mine stepped on.
  bool isActivated_ = false;
  float timetoattack_ = 0;
  /// 1 when it has just been hit, falling to 0.
  float shake_ = 0;
};

}  // namespace dunmere
