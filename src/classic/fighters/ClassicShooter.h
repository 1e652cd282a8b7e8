#pragma once

#include <functional>
#include <optional>
#include <string>

#include "classic/fighters/ClassicLayers.h"
#include "classic/fighters/ClassicWeapon.h"
#include "classic/rules/FightRules.h"
#include "engine/physics/Body.h"
#include "engine/world/Object.h"

namespace dunmere::classic {

/// In what one classic scene's shooters differ from another's. The defaults are the home's survivors.
struct ShooterStyle {
  /// -1 shoots to the left, 1 to the right.
  float direction = -1;
  int order = 0;
  Layers layer = kSurvLayer;
  Layers enemies = kEnemyLayer;
  float castRadius = 0.2f;
  /// The cast starts this far behind the muzzle and reaches as far beyond the gun's distance.
  float castSlack = 0.5f;
  /// The stock that the shots and the rescues spend.
  int KVMRXML::* bullets = &KVMRXML::bullets;
  int KVMRXML::* medkits = &KVMRXML::medkits;
};

/// A survivor who shoots straight along his lane: at home, on a raid, in a meeting, or a stranger. He fights while
/// `isFight` is set, spends the style's stock, and a medkit of it brings him back from below 0 health.
class ClassicShooter : public Object, public Hittable, public Lit {
 public:
  static constexpr Vec2 kSize{0.5f, 1.8f};

  ClassicShooter(World& world, KVMRXML& record, ShooterStyle style);

  /// Takes up a person and his gun, alive and whole whatever happened to the one who stood here before.
  void Enable(const BodyParts& look, const GunSpecs& gun, int lvl, std::string peopleID);
  void TakeDamage(int damage) override;
  /// Gun and head at rest.
  void StartPosition();

  bool IsDead() const { return dead_; }
  const ClassicWeapon& Weapon() const { return weapon_; }
  const std::string& PeopleID() const { return peopleID_; }

  bool isFight = false;
  int Health = kFullHealth;
  /// After the stock changed, to show it.
  std::function<void()> onStock;
  /// After he fell, still standing in the scene; the handler writes the death into the record.
  std::function<void(ClassicShooter&)> onDeath;

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  int& Bullets() const { return record_.*style_.bullets; }
  Transform Place() const;
  Vec2 Muzzle() const;
  void Fire();
  void FireShell(Vec2 from, Vec2 way);
  void Discharge();
  void Hit(Object* object);
  void Die();

  KVMRXML& record_;
  ShooterStyle style_;
  Body body_;
  AudioSource sound_;
  std::optional<SurvivorFigure> figure_;
  ClassicWeapon weapon_;
  std::string peopleID_;
  Vec2 rayPoint_;
  bool isShotgun_ = false;
  bool dead_ = false;
};

}  // namespace dunmere::classic
