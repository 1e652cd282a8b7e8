#pragma once

#include "online/combat/DrawOrder.h"
#include "online/combat/actors/Combatant.h"
#include "online/combat/actors/Cover.h"
#include "online/combat/actors/Weapon.h"
#include "online/combat/effects/EffectStyles.h"
#include "online/combat/rules/Vitals.h"

namespace dunmere {

/// In what one scene's survivors differ from another's. The defaults are the home's.
struct FighterStyle {
  Layers layer = kSurvLayer;
  std::string_view tag = kSurvTag;
  Layers enemies = kEnemyLayer;
  /// What it stands on, and what it is told of touching.
  Layers touches = kFloorLayers | kEnemyLayer;
  /// Dynamic, he stands on floors and can be pushed; kinematic, he is only ever where he is put.
  Motion motion = Motion::Dynamic;
  /// Whether he falls.
  bool hasGravity = true;
  /// World units a second, for those who walk.
  float walkSpeed = 0.8f;
  Sight sight = Sight::PastTarget;
  WeaponStyle weapon;
  /// The flash of his shots.
  Effect muzzle = Effect::Muzzle;
  /// The order of his nearest depth.
  int order = kSurvivorOrder;
  /// Neighbours are spread over this many depths, so that one's gun is not drawn through the other. All of them lie
  /// within the survivors' orders, or those that begin at `order`.
  int rows = 3;

  /// The stocks that it spends.
  int KVMRJSON::* bullets = &KVMRJSON::blts;
  int KVMRJSON::* medkits = &KVMRJSON::meds;

  float shortestPunchPause = 0.1f;
  float missedPunchPause = 0;
  /// The first day on which a medkit can come too late.
  int firstDayOfRisk = 2;
  bool bleeds = false;
  float corpseSeconds = 5;
  /// Of the hits aimed at him while he has a cover, the share that the cover takes. Of the others none is dodged.
  float coverShare = 0;
  /// Whether he may dodge a blast, as he dodges a shot.
  bool dodgesBlasts = true;
  /// Without, a specialisation does nothing.
  bool hasSpec = true;
  /// The pose in which he holds a gun: a `GunLayer`, or `kEmptyHands`. Null for the gun's own.
  int (*poseOf)(GunType gun) = nullptr;
};

/// A survivor in a fight, of whichever side. A scene's own class says when he fights and where he walks.
class Fighter : public Combatant {
 public:
  const std::string peopleID;
  Vitals vitals;
  Weapon weapon{*this};

  /// As a shot.
  void TakeDamage(float damageHit, std::string_view killerID = {}) final { TakeBlow(damageHit, Blow::Shot, killerID); }
  /// The cover that he has, if any, comes first; then his dodge and his medkits.
  void TakeBlow(float damageHit, Blow blow, std::string_view killerID = {}) override;

 protected:
  /// `kvmrjson` holds him, his gun and his side's stocks, and outlives him.
  Fighter(World& world, Arena& arena, KVMRJSON& kvmrjson, const OnlinePeople& person, const FighterStyle& style);

  /// Reads his stats and his gun from the record again. Wounds stay.
  void Equip();
  bool CanAct() const { return !dead_ && !inLift_ && !arena_.isOver; }
  /// In the world: the origin is the muzzle, and the x axis the aim.
  Transform FirePoint() const { return Place() * figure_.FirePoint(); }
  /// Whether he spends the player's stocks and not an opponent's.
  bool IsPlayers() const { return &kvmrjson_ == &arena_.kvmrjson; }
  /// One frame's walk towards `to` at his style's pace. Says whether he is there.
  bool WalkTowards(Vec2 to);

  /// What takes his hits, by his style's share, while it does. None for those who never take cover.
  virtual Cover* Shelter() { return nullptr; }
  /// Whether he keeps low. Some styles give up on a jam then.
  virtual bool IsCrouching() const { return false; }

  /// He is about to attack, so one who walks stops.
  virtual void OnEngage() {}
  /// His bare-handed blow has found someone who touches him.
  virtual void OnPunchFound() { OnEngage(); }
  /// There is nobody whom he can attack from here.
  virtual void OnNoTarget() {}
  /// His bare-handed blow, meant for `target`, has found nobody who touches him.
  virtual void OnPunchMissed(const Object& /*target*/) { OnNoTarget(); }
  virtual void OnNoise(float /*heardWithin*/) {}
  /// One bullet, unit of fuel or medkit has left the record. Refreshes the player's top bar.
  virtual void OnSpent(Item item);
  /// He has left the record, and the scene is about to be told.
  virtual void OnDeath() {}

  Figure& Rig() override { return figure_; }
  /// Animates and burns; call it first.
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

  KVMRJSON& kvmrjson_;
  const FighterStyle style_;
  SurvivorFigure figure_;

 private:
  friend class Weapon;

  void Die();

  std::optional<GunType> guntype_;
};

}  // namespace dunmere
