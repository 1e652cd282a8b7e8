#pragma once

#include "online/combat/actors/Fighter.h"

namespace dunmere {

/// A survivor in a battle, of the player's squad or of the opponent's team. He walks to the cover that he is sent to,
/// crouches behind it or stands up to fire at the other side. The player stands his squad up and sends it down; the
/// opponent's fighters do so on their own timers.
///
/// Spawn him with `world.Spawn<OnlineBattleSurv>(arena, record, person, isEnemy)`. `record` holds him and his gun and
/// pays for his shots and medkits out of its battle stock: the player's live record for the squad, the opponent's
/// working copy for the opponent. It must outlive him.
class OnlineBattleSurv : public Fighter {
 public:
  /// Walking to a cover, in world units a second.
  static constexpr float kWalkSpeed = 4;
  /// How far every firearm searches, whatever its row and level.
  static constexpr float kReach = 100;
  /// A flamethrower's jet, across the field from one side's covers to the other's.
  static constexpr float kFlameLength = 12;
  /// Of the shots aimed at one who crouches behind a cover, the share that the cover takes.
  static constexpr float kCoverShare = 0.95f;
  /// A fighter stands this far above the foot of the cover he is sent to.
  static constexpr float kAboveCover = 0.42f;

  OnlineBattleSurv(World& world, Arena& arena, KVMRJSON& record, const OnlinePeople& person, bool isEnemy);

  const bool isEnemy;

  /// A battle's fighters, by side.
  static FighterStyle StyleOf(bool isEnemy);

  using Object::SetPosition;
  /// Sends him to stand at the foot of a cover, at (x, y). The first order puts him on its row at once.
  void SetPosition(float x, float y);
  /// The cover that he crouches behind from now on, held by handle: one that is gone protects nobody.
  void TakeCover(Object* cover) { cover_ = cover; }
  Object* CoverTaken() const { return cover_.Get(); }

  /// Drawn over whatever lies below that order: the scene gives each row of the field its depth.
  void DrawAt(int order) { order_ = order; }
  /// With no cover left on his side he stands up, and stays up.
  void StandForGood();

  /// The fight begins for him.
  void Fight();
  /// He stands up to fire.
  void Attack();
  /// He crouches behind his cover.
  void Defend();
  /// He gives up the fight; one of the squad walks off the field.
  void Runaway();

  bool IsSit() const { return isSit_; }
  bool IsWalking() const { return isWalk_; }
  /// Arrived where the last order sent him.
  bool OnPosition() const { return onPosition_; }
  bool IsFighting() const { return isFight_; }
  /// His health, and for the squad the buttons, are shown from the start of the fight until he runs or falls.
  bool HasCanvas() const { return hasCanvas_ && !IsDead(); }

 protected:
  void OnUpdate() override;
  Cover* Shelter() override { return isSit_ ? dynamic_cast<Cover*>(cover_.Get()) : nullptr; }
  bool IsCrouching() const override { return isSit_; }
  /// One who can only strike walks up to the first enemy found on the other side.
  void OnNoTarget() override;
  /// A punch that reaches nobody walks up to the one it was meant for.
  void OnPunchMissed(const Object& target) override;

 private:
  /// Where a squad member who runs away walks to.
  static constexpr float kRunawayX = -20;

  /// Walks to stand beside the enemy at `to`, on his side of him.
  void SetPunchPosition(Vec2 to);
  void Arrive();
  /// With a melee weapon, or a gun that cannot fire, crouching does no good.
  bool CanOnlyStrike() const;
  /// A melee fighter of the opponent, once up, stays up; one whose gun cannot fire takes turns at standing and
  /// crouching as any gunner does.
  bool IsMelee() const;
  void Decide();
  float Timer() { return world.time.Now() + Dice().Range(kLeastPosture, kMostPosture); }

  static constexpr float kLeastPosture = 1.5f;
  static constexpr float kMostPosture = 10;
  /// A melee fighter of the opponent, once up, stays up.
  static constexpr float kForever = 3600;

  Handle<Object> cover_;
  Vec2 destination_;
  bool isStart_ = true;
  bool isWalk_ = false;
  bool onPosition_ = false;
  bool isFight_ = false;
  bool isSit_ = true;
  bool isRunaway_ = false;
  bool hasCanvas_ = false;
  float timeToAttack_ = 0;
  float timeToDefend_ = 0;
};

}  // namespace dunmere
