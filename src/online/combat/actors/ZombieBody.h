#pragma once

#include <span>

#include "figures/ZombieFigure.h"
#include "online/combat/actors/Combatant.h"
#include "online/combat/actors/Route.h"

namespace dunmere {

inline constexpr float kZombieDamage = 50;

/// Where a zombie looks for what to attack.
enum class ZombiePath {
  /// The whole house: its floor, then up the lifts and down again, and its far end when there is nothing.
  House,
  /// Its own floor, for enemies alone. With none there, it keeps to where it was going.
  Floor,
};

inline constexpr Gait kHomeGaits[] = {Gait::Shamble, Gait::Limp, Gait::Stagger};

/// In what one scene's zombies differ from another's. The defaults are the home's.
struct ZombieStyle {
  struct Range {
    float min;
    float max;
  };

  Layers layer = kEnemyLayer;
  std::string_view tag = kEnemyTag;
  Layers enemies = kSurvLayer;
  ZombiePath path = ZombiePath::House;
  /// `kBlockLayer` if it attacks defences, else none.
  Layers obstacles = kBlockLayer;
  /// What a speedy zombie's blast hits.
  Layers blast = kBlockLayer | kSurvLayer | kEnemyLayer;

  /// World units a second for each unit of the speed factor.
  float pace = 0.4f;
  /// By `ZombieType`.
  std::array<Range, kEnumCount<ZombieType>> speedFactor{
      {{1.01f, 1.51f}, {1.01f, 1.51f}, {4.51f, 8.51f}, {2.01f, 2.51f}}};
  Range voicePause{2.51f, 10.51f};
  /// Till its first groan.
  Range firstVoicePause = voicePause;

  /// How a zombie of the plain kind may walk, each as likely. The city's have a gait fewer than the home's.
  std::span<const Gait> normalGaits = kHomeGaits;

  bool fencesHeadshot = true;
  /// A toxic zombie draws a new reach after each shot, so that it closes in, and bites what it touches. Otherwise it
  /// stays with its first target and always spits.
  bool toxicClosesIn = true;
};

/// A zombie of any kind and side: it walks its route, rides lifts, bites, spits, bleeds, burns and dies. A scene's own
/// class chooses the route and says what its death is worth.
class ZombieBody : public Combatant {
 public:
  const ZombieType ztype;
  float zhealth = 100;
  float damage = kZombieDamage;
  /// World units a second.
  float MoveSpeed;

  void TakeDamage(float damageHit, std::string_view killerID = {}) override;
  bool IsAttacking() const { return attack_; }
  /// Until something wakes it.
  bool IsStanding() const { return isStoyak_; }

  /// Sets `route_`, as a rule through `HeadFor`.
  virtual void CheckDestination() = 0;

 protected:
  /// Of two zombies, the one in the higher `row` (0 to 19) is drawn in front.
  ZombieBody(World& world, Arena& arena, ZombieType ztype, int skin, int row, const ZombieStyle& style);

  /// Chooses the route by the style's path. In a house only those of lifts and defences in `interests` count.
  void HeadFor(Layers interests);
  void MakeWalk();
  /// Writes its death into the record. Called before a blast can end the fight.
  virtual void OnDeath() = 0;

  Figure& Rig() override { return figure_; }
  void OnStart() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;
  void OnContactEnd(Object& other) override;
  void OnDraw(DrawList& list) const override;

  const ZombieStyle style_;
  Route route_;
  /// It stands where it is until this is cleared, as a hit does.
  bool isStoyak_ = false;

 private:
  void PrepareLoop();
  void Walk();
  void Arrive();
  float StepLength() const;
  Routine RideLift();

  /// Takes it as the survivor or the defence to attack, if it is either.
  bool Aim(Object* object);
  /// Aims at what it has touched, and attacks it if an attack is due.
  bool Engage(Object* object);
  /// Forgets its targets, and attacks whatever else it touches or walks on.
  void Disengage(const Object* leaving = nullptr);
  void StrikeIfDue();
  void MakeAttack();
  bool CheckToxicShot();
  void MakeToxicShot(const Target& target);

  void Headshot();
  void CheckDead();
  void Blast();

  ZombieFigure figure_;
  AudioSource loopSound_;
  Handle<Target> surv_;
  Handle<Target> fence_;
  bool attack_ = false;
  bool toxicMelee_ = false;
  float toxicKoeff_ = 1;
  float timetoattack_ = 0;
  float timetovoice_ = 0;
};

}  // namespace dunmere
