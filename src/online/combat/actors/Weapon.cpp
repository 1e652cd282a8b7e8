/*
 * Turns the enemies around a fighter into timed attacks: when one is due, NewTargeting scans the
 * reach, turns the holder to a target in sight and, by the kind of weapon, shoots, burns, strikes,
 * punches or starts a reload. Equip has to come first, since it sets the row, kind and stats that
 * the rest reads. Two things hold back the next attack: timeToFire_, which Wait sets, and reload_,
 * which also stays up through a jam. Rounds are counted twice, in the clip here and in the stock
 * of the holder's record.
 */
#include "online/combat/actors/Weapon.h"

#include "data/rules/OnlineHelpers.h"
#include "online/combat/actors/Fighter.h"
#include "online/combat/effects/CombatEffects.h"

namespace dunmere {
namespace {

constexpr int kPellets = 4;
constexpr float kPelletSpread = 10.1f;
// A pellet can hit this far beyond the weapon's reach, but the tracer of one that misses is drawn
// only to the reach.
constexpr float kPelletOvershoot = 2;
constexpr float kLongestPunchPause = 1;
/// How far an attack is heard: a weapon's as a multiple of its reach.
constexpr float kWeaponNoise = 30;
constexpr float kPunchNoise = 5;
/// Bridges the frame between two bursts of a flamethrower.
constexpr float kJetAfterglow = 0.08f;
constexpr float kPilotFlamesPerSecond = 20;

}  // namespace

// Keeps a pointer to the row, which must therefore outlive its use here. Melee weapons leave
// early, with the plain reach of their stats and no reload sound.
void Weapon::Equip(const GunSpecs& row, int gunlvl) {
  row_ = &row;
  kind_ = row.type == GunType::Flamethrower       ? Kind::Flame
          : OnlineHelpers::GunIsMelee(row.type)   ? Kind::Melee
          : OnlineHelpers::GunIsShotgun(row.type) ? Kind::Shotgun
                                                  : Kind::Bullet;
  stats = WeaponStats::Of(row, gunlvl, holder_.vitals.ST, holder_.vitals.spec);
  clip_ = stats.clipsize;
  rayDistance = stats.distance;
  if (kind_ == Kind::Melee) return;
  if (const float reach = Style().fixedReach; reach > 0) {
    rayDistance = reach;
    // A flamethrower's jet keeps its own length, whatever it can reach.
    if (kind_ != Kind::Flame) stats.distance = reach;
  }
  if (kind_ == Kind::Flame && Style().flameLength > 0) stats.distance = Style().flameLength;

  // The muzzle is measured on a copy held level, so the holder's own pose stays as it is. Enemies
  // are sought from his centre while shots leave the muzzle: a reach of 8 with the muzzle 0.5
  // ahead gives a radius of 8.5.
  SurvivorFigure aiming = holder_.figure_;
  aiming.Aim(0);
  rayDistance += std::abs(aiming.FirePoint().origin.x);
  holder_.sound_.SetClip(row.reload);
}

OnlineGuns* Weapon::Gun() const { return holder_.kvmrjson_.FindGunOf(holder_.peopleID); }

// A missing gun counts as broken, which spares CanFire and Strike a null check of their own.
bool Weapon::IsBroken() const {
  const OnlineGuns* gun = Gun();
  return !gun || gun->hp == kBrokenGun;
}

// A reference into the holder's record, so that Spend lowers the stock itself.
int& Weapon::Ammunition() const {
  return kind_ == Kind::Flame ? holder_.kvmrjson_.fuel : holder_.kvmrjson_.*holder_.style_.bullets;
}

bool Weapon::CanSwing() const {
  return (Style().swingsBroken || !IsBroken()) && (!Style().meleeNeedsBullets || Ammunition() > 0);
}

bool Weapon::IsJamGivenUp() const { return Style().jamEndsOnCrouch && holder_.IsCrouching(); }

const WeaponStyle& Weapon::Style() const { return holder_.style_.weapon; }

bool Weapon::IsDue() const { return holder_.CanAct() && holder_.world.time.Now() > timeToFire_; }

void Weapon::Wait(float seconds) { timeToFire_ = holder_.world.time.Now() + seconds; }

void Weapon::NewTargeting() {
  if (!IsDue()) return;
  if (!reload_) {
    Scan();
  } else if (!gunlocked_ && !holder_.sound_.IsPlaying()) {
    // A reload lasts as long as its sound. This call only lifts the hold, and the next one scans.
    // A jam is silent between its sounds, so gunlocked_ keeps the hold up until GunLock ends.
    reload_ = false;
  }
}

// Tries the enemies in the order the query gives them. Those out of sight are passed over, and the
// first attack ends the scan unless it lit a jet; the jet then burns further targets in sight at
// no extra fuel. That early return also skips OnNoTarget.
void Weapon::Scan() {
  bool isJetLit = false;
  bool isLastInSight = false;
  for (Object* enemy : holder_.world.physics.OverlapCircle(holder_.Position(), rayDistance, holder_.style_.enemies)) {
    Target* target = TurnTo(*enemy) ? Target::Of(enemy) : nullptr;
    isLastInSight = target != nullptr;
    if (!target) continue;
    if (isJetLit) {
      if (Style().flamesAll) target->LateFired(stats.damage, holder_.peopleID);
    } else if (isJetLit = Attack(*target); !isJetLit) {
      return;
    }
  }
  if (!isLastInSight) holder_.OnNoTarget();
}

bool Weapon::TurnTo(const Object& enemy) {
  const Sight sight = holder_.style_.sight;
  if (!HasLineOfFire(holder_.world.physics, holder_.Position(), enemy.Position(), sight)) return false;
  holder_.Face(enemy.Position().x);
  // One who stands in the holder's own place, as a zombie at a lift's door does when he comes out of it, is level
  // with him: between two centres a few hundredths apart the angle says nothing, and read as straight up or down it
  // would leave him neither shooting nor striking while he is bitten.
  const bool isInHisPlace = holder_.Bounds().Contains(enemy.Position());
  const float elevation = isInHisPlace ? 0 : Elevation(enemy.Position() - holder_.Position());
  // The holder has already turned by now, even towards one he cannot aim at. With free sight the
  // attack goes on with the arm as it was; otherwise this enemy is passed over.
  if (!GoodAngle(elevation)) return sight == Sight::Free;
  holder_.figure_.Aim(elevation);
  return true;
}

// A hit can set off a blast that kills the holder and ends the fight, so each attack deals its damage last.
bool Weapon::Attack(Target& target) {
  if (kind_ == Kind::Melee || CanFire()) holder_.OnEngage();
  switch (kind_) {
    case Kind::Melee:
      if (!CanSwing()) return false;
      holder_.OnNoise(stats.distance * kWeaponNoise);
      Strike(target);
      return false;
    case Kind::Shotgun: FirePellets(); return false;
    case Kind::Bullet:
      if (Chamber(target)) Shoot(target);
      return false;
    case Kind::Flame:
      if (!Chamber(target)) return false;
      Discharge();
      Spend();
      target.LateFired(stats.damage, holder_.peopleID);
      return true;
  }
  return false;
}

// The stock is asked before the clip: with none left the holder punches, even if the clip still
// counts rounds. With an empty clip he reloads. A yes takes nothing, since Discharge and Spend do
// the counting.
bool Weapon::Chamber(const Object& target) {
  if (!CanFire()) {
    PunchAt(target);
    return false;
  }
  if (clip_ > 0) return true;
  Wait(stats.fireRate);
  ReloadGun();
  return false;
}

void Weapon::Discharge() {
  Wait(stats.fireRate);
  --clip_;
  holder_.PlaySound(row_->shot);
  holder_.OnNoise(stats.distance * kWeaponNoise);
  if (kind_ == Kind::Flame) {
    // Reckoned from the time Wait has just set, so the jet outlasts the pause: at a fire rate of
    // 0.1 it is drawn for 0.18 seconds, by when the next burst may have come.
    jetUntil_ = timeToFire_ + kJetAfterglow;
  } else {
    const Transform muzzle = holder_.FirePoint();
    holder_.arena_.effects.Shot(muzzle.origin, muzzle.xAxis, holder_.style_.muzzle);
  }
  holder_.figure_.Shoot();
}

void Weapon::Spend() {
  --Ammunition();
  holder_.OnSpent(kind_ == Kind::Flame ? Item::Fuel : Item::Bullets);
  GunAmortization();
}

void Weapon::Shoot(Target& target) {
  const Vec2 muzzle = holder_.FirePoint().origin;
  // Point-blank, the muzzle is beyond the target.
  if (const Vec2 way = target.Position() - muzzle; way.Dot(holder_.FirePoint().xAxis) > 0) {
    holder_.arena_.effects.Tracer(muzzle,
                                  target.Position() + Vec2{0, holder_.world.engine.decoration.Range(0.f, 0.2f)});
  }
  Discharge();
  Spend();
  target.TakeDamage(stats.damage, holder_.peopleID);
}

// The volley costs one round of the clip, but one of the stock for each pellet that hits a target:
// three hits out of four take three bullets, and none take none. With an empty clip or no usable
// gun the rays are still cast, unseen, to find someone over whom Chamber can reload or punch.
void Weapon::FirePellets() {
  const Transform muzzle = holder_.FirePoint();
  const bool isFired = clip_ > 0 && CanFire();
  if (isFired) Discharge();
  // A pellet's damage can kill the holder through a blast, so he is asked again before each one.
  for (int i = 0; i < kPellets && holder_.CanAct(); ++i) {
    const Vec2 way = muzzle.xAxis.Rotated(holder_.Dice().Range(-kPelletSpread, kPelletSpread));
    const CastHit hit = holder_.world.physics.CircleCast(holder_.Position(), kCastRadius, way,
                                                         stats.distance + kPelletOvershoot, holder_.style_.enemies);
    const float flight = hit ? hit.distance : stats.distance;
    if (isFired) holder_.arena_.effects.Tracer(muzzle.origin, muzzle.origin + way * flight);
    Target* target = Target::Of(hit.object);
    if (!target) continue;
    // The shell that empties the clip gets no further than this.
    if (!Chamber(*hit.object)) return;
    Spend();
    target->TakeDamage(stats.damage, holder_.peopleID);
  }
}

void Weapon::Strike(Target& target) {
  Wait(stats.fireRate);
  holder_.PlaySound(row_->shot);
  holder_.PlaySound("hit/melee");
  holder_.figure_.Shoot();
  // A broken weapon has by now made its swing, sound and pause, and does no harm. Past this line
  // Gun() is not null.
  if (IsBroken()) return;
  // Taken before the wear, so the blow has the strength of the weapon's condition as it was swung.
  const float damage = StrikeDamage(stats.damage, Gun()->hp);
  WearGun(*Gun(), holder_.Dice());
  holder_.arena_.effects.Emit(Effect::Strike, target.Position() + Vec2{0, 0.2f});
  target.TakeBlow(damage, Blow::Hand, holder_.peopleID);
}

void Weapon::PunchAt(const Object& meant) {
  // Stands only if nobody is touched, since Punch sets a pause of its own over it.
  Wait(holder_.style_.missedPunchPause);
  const std::vector<Object*> near = holder_.world.physics.OverlapBox(holder_.Bounds(), holder_.style_.enemies);
  Target* target = near.empty() ? nullptr : Target::Of(near.front());
  if (!target) return holder_.OnPunchMissed(meant);
  holder_.OnPunchFound();
  holder_.OnNoise(kPunchNoise);
  Punch(*target);
}

void Weapon::Punch(Target& target) {
  Wait(holder_.Dice().Range(holder_.style_.shortestPunchPause, kLongestPunchPause));
  holder_.PlaySound("hit/melee");
  holder_.figure_.Punch();
  holder_.arena_.effects.Emit(Effect::Strike, Lerp(holder_.Position(), target.Position(), 0.7f));
  target.TakeBlow(holder_.vitals.HandDamage(), Blow::Hand, holder_.peopleID);
}

// Holders of guns use their fists here and spend no bullets. A reload or a jam does not stop them,
// as only the pause between attacks is asked.
void Weapon::Batter(Target& obstacle) {
  if (!IsDue()) return;
  if (kind_ != Kind::Melee) return Punch(obstacle);
  if (CanSwing()) Strike(obstacle);
}

void Weapon::ReloadGun() {
  reload_ = true;
  // The clip is full at once, and it is reload_ that makes the holder wait. It is not cut down to
  // the stock, whose end CanFire notices.
  clip_ = stats.clipsize;
  jetUntil_ = 0;
  PlayReload();
}

void Weapon::PlayReload() {
  AudioSource& sound = holder_.sound_;
  sound.x = holder_.Position().x;
  sound.Play();
  // Sound runs on real seconds, and the figure on the game's.
  holder_.figure_.Reload(sound.clip->length / sound.pitch * std::max(holder_.world.time.scale, 1.f));
}

void Weapon::GunAmortization() {
  OnlineGuns& gun = *Gun();
  WearGun(gun, holder_.Dice());
  if (gun.hp == kBrokenGun) holder_.arena_.effects.Emit(Effect::Smoke, holder_.FirePoint().origin, 3);
  // A shotgun can come here several times in one volley, so a gun that is jammed already must not
  // start a second GunLock.
  if (RollJam(gun, holder_.Dice()) && !gunlocked_) holder_.Run(GunLock(gun.hp));
}

Routine Weapon::GunLock(int locks) {
  reload_ = gunlocked_ = true;
  for (int i = 0; i < JamAttempts(locks) && !holder_.IsDead() && !IsJamGivenUp(); ++i) {
    PlayReload();
    co_await Seconds(holder_.Dice().Range(0.31f, 0.51f));
    // The limit is drawn anew before each click, so a living holder makes at least one and each
    // further click is less likely.
    for (int clicks = 0; clicks < holder_.Dice().Range(1, 5) && !holder_.IsDead(); ++clicks) {
      holder_.PlaySound("guns/lock");
      holder_.figure_.Shoot();
      holder_.arena_.effects.Emit(Effect::Exhaust, holder_.FirePoint().origin);
      co_await Seconds(holder_.Dice().Range(0.11f, 0.21f));
    }
  }
  reload_ = gunlocked_ = false;
}

void Weapon::ShowFlames() const {
  if (kind_ != Kind::Flame || holder_.IsDead() || holder_.IsInLift()) return;
  const Transform muzzle = holder_.FirePoint();
  CombatEffects& effects = holder_.arena_.effects;
  // A jam can begin while jetUntil_ still lies ahead, so it is asked about separately to cut the
  // jet to its pilot flame.
  if (holder_.world.time.Now() < jetUntil_ && !gunlocked_) {
    effects.FlameJet(muzzle.origin, muzzle.xAxis, stats.distance, Style().flameUnit);
  } else {
    effects.Stream(Effect::PilotFlame, Transform::At(muzzle.origin), kPilotFlamesPerSecond);
  }
}

}  // namespace dunmere
