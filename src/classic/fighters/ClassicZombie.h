#pragma once

#include <functional>
#include <optional>

#include "classic/fighters/ClassicDefences.h"
#include "classic/fighters/ClassicLayers.h"
#include "classic/rules/FightRules.h"
#include "data/tables/Looks.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"

namespace dunmere::classic {

/// In what one classic scene's zombies differ from another's. The defaults are the home's.
struct ZombieStyle {
  /// Where it walks to along x, and the way there: 1 to the right.
  float goalX = 6.15f;
  float direction = 1;
  Layers layer = kEnemyLayer;
  Layers touches = kSurvLayer | kBlockLayer | kPinsLayer;
  int order = 0;
};

/// The classic zombie: it walks to the house, stops to bite whoever or whatever bars the way, and drops loot when
/// it dies.
class ClassicZombie : public Object, public Hittable, public Lit {
 public:
  /// Tall enough that a cast from any lane finds it, and any pellet of a shotgun aimed at it.
  static constexpr Vec2 kSize{0.5f, 3};
  static constexpr float kAttackPause = 0.5f;

  ClassicZombie(World& world, KVMRXML& record, const ZombieData& looks, ZombieStyle style);

  void TakeDamage(int damage) override;
  bool IsDead() const { return dead_; }
  bool IsAttacking() const { return attack_; }

  float MoveSpeed = 0.5f;  ///< World units a second.
  float zhealth = 100;
  int damage = 50;
  /// After its kill and loot are in the record.
  std::function<void(ClassicZombie&, const Loot&)> onKilled;
  /// Once, when it reaches the style's goal.
  std::function<void()> onArrived;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;
  void OnContactBegin(Object& other) override;
  void OnContactEnd(Object& other) override;

 private:
  void Bite();
  /// The spikes under it cut it, and wear.
  void Cut();
  void CheckDead();
  void Groan();

  KVMRXML& record_;
  const ZombieData& looks_;
  ZombieStyle style_;
  Body body_;
  AudioSource sound_;
  std::optional<ZombieFigure> figure_;
  /// Cleared when the contact ends, which it also does when the other is removed or falls.
  Hittable* surv_ = nullptr;
  Hittable* block_ = nullptr;
  ClassicSpikes* pins_ = nullptr;
  bool attack_ = false;
  bool dead_ = false;
  bool arrived_ = false;
  float timetoattack_ = 0;
  float timetovoice_ = 0;
  float timetopin_ = 0;
};

}  // namespace dunmere::classic
