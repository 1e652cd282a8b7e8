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

class FightParticles;

/// In what one classic scene's shooters differ from another's. The defaults are the home's survivors.
struct ShooterStyle {
  /// -1 shoots to the left, 1 to the right.
  float direction = -1;
  int order = 0;
  Layers layer = kSurvLayer;
  Layers enemies = kEnemyLayer;
  /// The cast of a shotgun and of its pellets.
  float castRadius = 0.2f;
  /// The straight cast of any other gun.
  float straightCastRadius = 0.2f;
  /// How far every gun reaches, when more than 0; else each gun's own distance at its level.
  float reach = 0;
  /// The cast starts this far behind the muzzle and reaches as far beyond the gun's distance.
  float castSlack = 0.5f;
  /// The stock that the shots and the rescues spend.
  int KVMRXML::* bullets = &KVMRXML::bullets;
  int KVMRXML::* medkits = &KVMRXML::medkits;
  /// A stock that is not the record's, such as a stranger group's, in place of the two above.
  int* ownBullets = nullptr;
  int* ownMedkits = nullptr;
  /// Fights only while `isFight` is set, as at home; when false he shoots from the moment he stands.
  bool gated = true;
  /// How long his flashlight burns after each shot of a gun that is not a shotgun; 0 for none.
  float flash = 0;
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
  bool IsFlashing() const;
  const ClassicWeapon& Weapon() const { return weapon_; }
  const std::string& PeopleID() const { return peopleID_; }

  bool isFight = false;
  int Health = kFullHealth;
  /// Where his shots flash and his targets bleed; none, and they do neither.
  FightParticles* particles = nullptr;
  /// After the stock changed, to show it.
  std::function<void()> onStock;
  /// After he fell, still standing in the scene; the handler writes the death into the record.
  std::function<void(ClassicShooter&)> onDeath;

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  int& Bullets() const { return style_.ownBullets ? *style_.ownBullets : record_.*style_.bullets; }
  int& Medkits() const { return style_.ownMedkits ? *style_.ownMedkits : record_.*style_.medkits; }
  float Reach() const { return (style_.reach > 0 ? style_.reach : weapon_.stats.distance) + style_.castSlack; }
  Transform Place() const;
  Vec2 Muzzle() const;
  void Fire();
  void FireShell(Vec2 from, Vec2 way);
  void Discharge();
  void Hit(Object* object);
  void Die();
  void DrawFlash(DrawList& list) const;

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
  /// Game time at which the flashlight goes out.
  float flashUntil_ = 0;
};

}  // namespace dunmere::classic
