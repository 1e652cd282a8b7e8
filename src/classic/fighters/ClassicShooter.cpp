#include "classic/fighters/ClassicShooter.h"

#include "classic/fighters/FightParticles.h"
#include "classic/rules/FightRules.h"
#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr int kPellets = 4;
constexpr float kPelletSpread = 10.1f;
/// The flashlight's beam: how far it reaches, how wide it opens there, and its colour at the lamp.
constexpr float kBeamLength = 4;
constexpr float kBeamWidth = 1.2f;
constexpr Color kBeamColor{1, 0.93f, 0.7f, 0.45f};
/// Where a shot that finds him draws blood, above his feet.
constexpr Vec2 kWound{0, 0.8f};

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
  if ((style_.gated && !isFight) || dead_ || !weapon_.IsDue(world.time)) return;
  if (!weapon_.reload) Fire();
  weapon_.FinishReload(sound_);
}

void ClassicShooter::Fire() {
  const Vec2 ahead{style_.direction, 0};
  const float radius = isShotgun_ ? style_.castRadius : style_.straightCastRadius;
  const CastHit hit = world.physics.CircleCast(rayPoint_, radius, ahead, Reach(), style_.enemies);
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
    Discharge();
    weapon_.Wait(world.time, weapon_.stats.fireRate);
  }
  const float reach = Reach();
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
  if (particles) particles->Shot(Muzzle(), style_.direction);
  weapon_.clip -= 1;
  if (style_.flash > 0) flashUntil_ = world.time.Now() + style_.flash;
}

bool ClassicShooter::IsFlashing() const { return !dead_ && world.time.Now() < flashUntil_; }

void ClassicShooter::Hit(Object* object) {
  if (auto* target = dynamic_cast<Hittable*>(object)) target->TakeDamage(weapon_.stats.damage);
  Bullets() -= 1;
  if (onStock) onStock();
}

void ClassicShooter::TakeDamage(int damage) {
  if (dead_) return;
  if (!sound_.IsSounding()) sound_.PlayOneShot("survivor/hit");
  // What hurts him comes from where he looks.
  if (particles) particles->Blood(Position() + kWound, -style_.direction);
  switch (TakeHit(Health, damage, Medkits())) {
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
  if (figure_ && IsFlashing()) DrawFlash(list);
}

// A cone of light from the muzzle along the lane, fading to nothing at its far end.
void ClassicShooter::DrawFlash(DrawList& list) const {
  const Vec2 lamp = Muzzle();
  const Vec2 far = lamp + Vec2{style_.direction * kBeamLength, 0};
  const Color clear{kBeamColor.r, kBeamColor.g, kBeamColor.b, 0};
  list.AddQuad(nullptr,
               {Corner{lamp + Vec2{0, 0.05f}, kBeamColor, {}}, Corner{far + Vec2{0, kBeamWidth / 2}, clear, {}},
                Corner{far - Vec2{0, kBeamWidth / 2}, clear, {}}, Corner{lamp - Vec2{0, 0.05f}, kBeamColor, {}}},
               style_.order + 1, Blend::Add);
}

}  // namespace dunmere::classic
