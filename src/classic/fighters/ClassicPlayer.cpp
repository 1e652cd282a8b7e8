/*
 * Runs a marksman who, once enabled and while the fight is on, spends each due turn of his weapon
 * on finishing a reload, starting one or firing a single shot. Each shot takes one from both the
 * clip and the record's bullets, then reports through `onStock`.
 */
#include "classic/fighters/ClassicPlayer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {

ClassicPlayer::ClassicPlayer(World& world, KVMRXML& record)
    : Object(world), record_(record), sound_(world.engine.audio, world.engine.audio.effects) {}

void ClassicPlayer::Enable(const BodyParts& look, const GunSpecs& gun, int lvl) {
  figure_.emplace(world.engine.atlases, look, gun);
  weapon_.Equip(gun, lvl, Shooter::Player, sound_);
  StartPosition();
  SetActive(true);
}

void ClassicPlayer::StartPosition() {
  if (figure_) figure_->Aim(0);
}

bool ClassicPlayer::IsInSight(Vec2 muzzle, Vec2 zombie) const {
  // Reach is measured along x from the muzzle, the blind spot from the body: with him at x 5, a
  // zombie at 4.5 is too close and one at 3 is not.
  return muzzle.x - zombie.x <= weapon_.stats.distance && zombie.x - Position().x < -kBlindSpot;
}

void ClassicPlayer::OnUpdate() {
  if (!figure_) return;
  figure_->Advance(world.time.Delta());
  if (!isFight || record_.bullets <= 0 || !weapon_.IsDue(world.time)) return;
  if (weapon_.reload) return weapon_.FinishReload(sound_);
  // Needs the figure, which the check at the top guarantees.
  const Vec2 muzzle = Muzzle();
  for (Object* zombie : world.physics.OverlapCircle(muzzle, weapon_.stats.distance, enemies)) {
    if (!IsInSight(muzzle, zombie->Position())) continue;
    const Vec2 way = zombie->Position() - Position();
    // The absolute x measures the angle from straight ahead: a target 3 left and 3 up gives 45
    // degrees, not 135.
    figure_->Aim(Degrees(std::atan2(way.y, std::abs(way.x))));
    weapon_.Wait(world.time, weapon_.stats.fireRate);
    if (weapon_.clip <= 0) return weapon_.Reload(record_.bullets, sound_, *figure_, world.time);
    sound_.PlayOneShot(weapon_.row->shot);
    figure_->Shoot();
    if (auto* target = dynamic_cast<Hittable*>(zombie)) target->TakeDamage(weapon_.stats.damage);
    weapon_.clip -= 1;
    record_.bullets -= 1;
    if (onStock) onStock();
    // One target per shot: the first in sight, in the order the physics query returns them.
    return;
  }
}

void ClassicPlayer::OnDraw(DrawList& list) const {
  const InLight lit(list, light);
  if (figure_) figure_->Draw(list, Place(), order);
}

}  // namespace dunmere::classic
