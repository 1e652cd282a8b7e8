/*
 * Aims and fires a turret's gun, frame by frame. `Update` lets the barrel settle and, with power
 * and a loaded clip, goes through `TurretTargeting` to `FindTarget` and then `Shoot`. Two counts
 * run side by side: a shot takes one bullet from the clip and one from the owner's record, while a
 * reload fills the clip and leaves the record alone.
 */
#include "online/combat/defences/Turret.h"

#include "online/combat/actors/Sight.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/house/HouseLayout.h"
#include "online/combat/rules/Casualties.h"
#include "online/combat/rules/GunRules.h"

namespace dunmere {
namespace {

/// From the muzzle.
constexpr float kReach = 1.4f;
constexpr float kRadarReach = 1.9f;
constexpr float kShotSeconds = 0.25f;
constexpr float kReloadSeconds = 1;
constexpr float kWearChance = 0.5f;
constexpr float kWear = 2;
constexpr float kRecoilSeconds = 0.16f;
constexpr float kRecoilLength = 0.08f;
constexpr float kDroopSeconds = 0.5f;
constexpr float kDroopDegrees = 28;

}  // namespace

Turret::Turret(OnlineFence& base)
    : base_(base),
      gun_(base.world.engine.atlases.Get("defences/Turret_gun")),
      pivot_(base.sprite_.Point("pivot")),
      muzzle_(gun_.Point("muzzle")) {}

void Turret::Update() {
  const Time& time = base_.world.time;
  const bool isReady = base_.owner_.HasPower() && !reload_;
  recoil_ = MoveTowards(recoil_, 0, time.Delta() / kRecoilSeconds);
  droop_ = MoveTowards(droop_, isReady ? 0 : 1, time.Delta() / kDroopSeconds);
  if (isReady && time.Now() > timeToFire_ && !base_.arena_.isOver) TurretTargeting();
}

void Turret::TurretTargeting() {
  Target* target = FindTarget();
  // With an empty record it neither fires nor asks for a reload.
  if (!target || base_.owner_.kvmrjson.blts <= 0) return;
  timeToFire_ = base_.world.time.Now() + kShotSeconds;
  if (clip_ > 0) return Shoot(*target);
  // Must be set before `Reload`, whose `CanReload` tests it. On the player's base the gun now
  // stays idle until the button is pressed.
  reload_ = true;
  if (base_.owner_.isOnline) Reload();
}

Target* Turret::FindTarget() {
  const Physics& physics = base_.world.physics;
  // It sights from a figure's height: from its own, every line would rise into the slab overhead.
  const Vec2 eye = base_.Foot() + Vec2{0, kStandingHeight};
  for (Object* enemy : physics.OverlapCircle(base_.Position(), std::abs(muzzle_.x) + kReach, base_.owner_.Targets())) {
    const Vec2 offset = enemy->Position() - eye;
    if (!HasLineOfFire(physics, eye, enemy->Position(), Sight::PastTarget)) continue;
    // Set before the angle is judged, so the gun turns even to a figure it then cannot hit.
    isLeft_ = offset.x <= 0;
    if (!GoodAngle(Elevation(offset))) continue;
    // The angle was judged from the eye, but the barrel turns about its pivot. The first match
    // wins, not the nearest.
    elevation_ = Elevation(enemy->Position() - (base_.Foot() + pivot_));
    return Target::Of(enemy);
  }
  return nullptr;
}

void Turret::Shoot(Target& target) {
  Arena& arena = base_.arena_;
  // Raised before `FirePoint` is asked, or flash and tracer would leave from a sunken barrel.
  droop_ = 0;
  base_.PlaySound("defence/turret_shot");
  arena.effects.Shot(FirePoint(), Barrel().Direction({-1, 0}));
  arena.effects.Tracer(FirePoint(), target.Position());
  recoil_ = 1;
  if (base_.Dice().Chance(kWearChance)) base_.health -= kWear;
  --clip_;
  --base_.owner_.kvmrjson.blts;
  if (!base_.owner_.isOnline) arena.loadRes();
  // Last, since a hit can end the fight.
  target.TakeDamage(base_.damage, kFenceKiller);
}

bool Turret::CanReload() const { return WaitsForReload() && base_.owner_.kvmrjson.blts > 0; }

void Turret::Reload() {
  if (!CanReload()) return;
  if (!base_.owner_.isOnline) base_.arena_.loadRes();
  clip_ = kClipSize;
  base_.PlaySound("defence/turret_reload");
  // The full clip already hides the button, but `reload_` holds fire for this second.
  base_.RunAfter(kReloadSeconds, [this] { reload_ = false; });
}

void Turret::Rest() {
  isLeft_ = true;
  elevation_ = 0;
}

Transform Turret::Barrel() const {
  // The picture points left. Mirroring comes outermost, so tilt and recoil serve both sides; a
  // positive angle lowers the muzzle. With elevation 10 and droop 0.5 the angle is 9.
  return Transform::At(pivot_, 0, {isLeft_ ? 1.f : -1.f, 1}) *
         Transform::At({}, Lerp(-elevation_, kDroopDegrees, droop_)) * Transform::At({kRecoilLength * recoil_, 0});
}

Vec2 Turret::FirePoint() const { return base_.Foot() + Barrel() * muzzle_; }

void Turret::Draw(DrawList& list, const Transform& place, int order) const {
  list.Add(gun_, place * Barrel(), kWhite, order);
  base_.drag_.DrawRadar(list, FirePoint(), kRadarReach, isLeft_);
}

}  // namespace dunmere
