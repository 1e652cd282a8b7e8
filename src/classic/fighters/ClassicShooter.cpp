#include "classic/fighters/ClassicShooter.h"

#include "classic/rules/FightRules.h"
#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr int kPellets = 4;
constexpr float kPelletSpread = 10.1f;

// Dynamic, as zombies meet only those; it neither falls nor stops anything.
BodyDef ShooterBody(const ShooterStyle& style) {
  return {.motion = Motion::Dynamic,
          .layer = style.layer,
          .size = ClassicShooter::kSize,
          .offset = {0, ClassicShooter::kSize.y / 2},
          .isSensor = true,
          .gravityScale = 0};
}

}  // namespace

ClassicShooter::ClassicShooter(World& world, KVMRXML& record, ShooterStyle style)
    : Object(world),
      record_(record),
      style_(style),
      body_(*this, ShooterBody(style)),
      sound_(world.engine.audio, world.engine.audio.effects) {
  tag = kSurvTag;
}

void ClassicShooter::Enable(const BodyParts& look, const GunSpecs& gun, int lvl, std::string peopleID) {
  peopleID_ = std::move(peopleID);
  figure_.emplace(world.engine.atlases, look, gun);
  weapon_.Equip(gun, lvl, Shooter::Survivor, sound_);
  isShotgun_ = IsShotgun(gun.type);
  Health = kFullHealth;
  dead_ = false;
  body_.isEnabled = true;
  StartPosition();
  rayPoint_ = Muzzle() + Vec2{-style_.direction * style_.castSlack, 0};
  SetActive(true);
}

void ClassicShooter::StartPosition() {
  if (figure_) figure_->Aim(0);
}

Transform ClassicShooter::Place() const { return Transform::At(Position(), 0, {-style_.direction, 1}); }

Vec2 ClassicShooter::Muzzle() const { return Place() * figure_->FirePoint().origin; }

void ClassicShooter::OnUpdate() {
  if (!figure_) return;
  figure_->Advance(world.time.Delta());
  if (!isFight || dead_ || !weapon_.IsDue(world.time)) return;
  if (!weapon_.reload) Fire();
  weapon_.FinishReload(sound_);
}

void ClassicShooter::Fire() {
  const Vec2 ahead{style_.direction, 0};
  const float reach = weapon_.stats.distance + style_.castSlack;
  const CastHit hit = world.physics.CircleCast(rayPoint_, style_.castRadius, ahead, reach, style_.enemies);
  if (!hit) return;
  if (isShotgun_) return FireShell(rayPoint_, ahead);
  if (Bullets() <= 0) return;
  weapon_.Wait(world.time, weapon_.stats.fireRate);
  if (weapon_.clip <= 0) return weapon_.Reload(Bullets(), sound_, *figure_, world.time);
  Discharge();
  Hit(hit.object);
}

// The shell is fired while one is left; then each pellet that finds a target costs a bullet of the stock, and the
// shell that emptied the clip hurts nobody but starts the reload.
void ClassicShooter::FireShell(Vec2 from, Vec2 way) {
  if (weapon_.clip > 0) {
    sound_.PlayOneShot(weapon_.row->shot);
    figure_->Shoot();
    weapon_.clip -= 1;
    weapon_.Wait(world.time, weapon_.stats.fireRate);
  }
  const float reach = weapon_.stats.distance + style_.castSlack;
  for (int i = 0; i < kPellets; ++i) {
    const Vec2 pellet = way.Rotated(world.engine.random.Range(-kPelletSpread, kPelletSpread));
    const CastHit hit = world.physics.CircleCast(from, style_.castRadius, pellet, reach, style_.enemies);
    if (!hit || Bullets() <= 0) continue;
    if (weapon_.clip <= 0) {
      weapon_.Wait(world.time, weapon_.stats.fireRate);
      weapon_.Reload(Bullets(), sound_, *figure_, world.time);
      return;
    }
    Hit(hit.object);
    if (dead_) return;
  }
}

void ClassicShooter::Discharge() {
  sound_.PlayOneShot(weapon_.row->shot);
  figure_->Shoot();
  weapon_.clip -= 1;
}

void ClassicShooter::Hit(Object* object) {
  if (auto* target = dynamic_cast<Hittable*>(object)) target->TakeDamage(weapon_.stats.damage);
  Bullets() -= 1;
  if (onStock) onStock();
}

void ClassicShooter::TakeDamage(int damage) {
  if (dead_) return;
  if (!sound_.IsSounding()) sound_.PlayOneShot("survivor/hit");
  int& medkits = record_.*style_.medkits;
  switch (TakeHit(Health, damage, medkits)) {
    case HitResult::Standing: return;
    case HitResult::Rescued:
      if (onStock) onStock();
      return;
    case HitResult::Dead: Die();
  }
}

void ClassicShooter::Die() {
  dead_ = true;
  body_.isEnabled = false;
  if (figure_) figure_->Die();
  if (onDeath) onDeath(*this);
}

void ClassicShooter::OnDraw(DrawList& list) const {
  const InLight lit(list, light);
  if (figure_) figure_->Draw(list, Place(), style_.order);
}

}  // namespace dunmere::classic
