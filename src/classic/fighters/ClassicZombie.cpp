/*
 * Moves a zombie along x towards its goal, and lets contacts decide when it stops, bites or is
 * cut. Contact events fill and clear the pointers to the survivor, the barrier and the spikes, and
 * the update reads them against three timers held in game time. A survivor or a barrier halts the
 * walk, while spikes hurt it as it goes on. Damage from shots and from spikes ends in one death
 * check, which settles the loot, the kill count and the corpse.
 */
#include "classic/fighters/ClassicZombie.h"

#include "classic/fighters/FightParticles.h"
#include "core/Math.h"
#include "data/records/Limits.h"
#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

constexpr float kShortestGroanPause = 2.51f;
constexpr float kLongestGroanPause = 10.51f;
constexpr float kBodyFallDelay = 0.5f;
constexpr float kCorpseSeconds = 2;

// Kinematic, as OnUpdate sets the position itself. A sensor reports contacts without blocking, so
// it is `attack_` that keeps the zombie from walking through a barrier.
BodyDef ZombieBody(const ZombieStyle& style) {
  return {.motion = Motion::Kinematic,
          .layer = style.layer,
          .touches = style.touches,
          .size = ClassicZombie::kSize,
          .offset = {0, 1.2f},
          .isSensor = true};
}

}  // namespace

ClassicZombie::ClassicZombie(World& world, KVMRXML& record, const ZombieData& looks, ZombieStyle style)
    : Object(world),
      record_(record),
      looks_(looks),
      style_(style),
      body_(*this, ZombieBody(style)),
      sound_(world.engine.audio, world.engine.audio.effects) {
  tag = kEnemyTag;
}

void ClassicZombie::OnStart() {
  Random& random = world.engine.random;
  const int skin = random.Range(0, kLookCount);
  timetovoice_ = world.time.Now() + random.Range(kShortestGroanPause, kLongestGroanPause);
  const auto gait = static_cast<Gait>(random.Range(1, 4));
  figure_.emplace(world.engine.atlases, looks_[skin], gait);
  // The step rate follows the speed. A later change of MoveSpeed alters the movement at once, but
  // the animation only at the next call of Walk.
  figure_->Walk(MoveSpeed / ZombieFigure::kPace);
}

void ClassicZombie::OnUpdate() {
  figure_->Advance(world.time.Delta());
  if (dead_) return;
  const float now = world.time.Now();
  if (!attack_) {
    const Vec2 here = Position();
    SetPosition({MoveTowards(here.x, style_.goalX, MoveSpeed * world.time.Delta()), here.y});
    if (now > timetovoice_) Groan();
  } else if (!surv_ && !block_) {
    attack_ = false;
    figure_->Walk(MoveSpeed / ZombieFigure::kPace);
  } else if (now > timetoattack_) {
    Bite();
  }
  if (pins_ && now > timetopin_) Cut();
  // Cut may just have killed it, and a dead zombie must not report an arrival.
  if (dead_) return;
  // The sign of the direction lets one test serve both ways. With goal 6.15 and direction 1, x =
  // 6.10 gives -0.05 and is short of it, while 6.15 gives 0 and has arrived.
  if (!arrived_ && (Position().x - style_.goalX) * style_.direction >= 0) {
    arrived_ = true;
    if (onArrived) onArrived();
  }
}

void ClassicZombie::Groan() {
  sound_.x = Position().x;
  sound_.PlayOneShot("zombie/voice");
  timetovoice_ = world.time.Now() + world.engine.random.Range(kShortestGroanPause, kLongestGroanPause);
}

void ClassicZombie::Bite() {
  figure_->Attack();
  timetoattack_ = world.time.Now() + kAttackPause;
  // A bite can kill the survivor, whose contact then ends and clears `surv_`.
  if (Hittable* surv = surv_) surv->TakeDamage(damage);
  // Read only now, so a barrier whose contact ended during the bite above is left alone.
  if (Hittable* block = block_) block->TakeDamage(damage);
}

void ClassicZombie::Cut() {
  const SpikesStats spikes = pins_->Stats();
  timetopin_ = world.time.Now() + spikes.delay;
  pins_->curhealth -= static_cast<float>(damage);
  zhealth -= static_cast<float>(RoundToInt(spikes.damage));
  pins_->Bite();
  Bleed();
  // Last, because a death clears `pins_`, which the lines above still use.
  CheckDead();
}

void ClassicZombie::OnContactBegin(Object& other) {
  if (dead_) return;
  if (auto* spikes = dynamic_cast<ClassicSpikes*>(&other)) {
    pins_ = spikes;
    Groan();
    return Cut();
  }
  auto* target = dynamic_cast<Hittable*>(&other);
  if (!target) return;
  if (other.tag == kSurvTag) {
    surv_ = target;
  } else if (other.tag == kBlockTag) {
    block_ = target;
    Groan();
  } else {
    return;
  }
  attack_ = true;
  figure_->Stop();
  // A new contact does not shorten the pause. After a bite at 10.0, a target met at 10.2 is bitten
  // by OnUpdate once 10.5 has passed.
  if (world.time.Now() > timetoattack_) {
    figure_->Attack();
    timetoattack_ = world.time.Now() + kAttackPause;
    target->TakeDamage(damage);
  }
}

void ClassicZombie::OnContactEnd(Object& other) {
  if (&other == pins_) pins_ = nullptr;
  auto* target = dynamic_cast<Hittable*>(&other);
  if (target && target == surv_) surv_ = nullptr;
  if (target && target == block_) block_ = nullptr;
  // It walks on only when both targets are gone; with the survivor dead but a barrier still
  // touching, it keeps biting.
  if (dead_ || !attack_ || surv_ || block_) return;
  attack_ = false;
  figure_->Walk(MoveSpeed / ZombieFigure::kPace);
}

void ClassicZombie::TakeDamage(int damageHit) {
  if (dead_) return;
  Bleed();
  zhealth -= static_cast<float>(damageHit);
  CheckDead();
}

void ClassicZombie::Bleed() {
  // The shots come from where it walks to.
  if (particles) particles->Blood(Position() + kWound, -style_.direction);
}

void ClassicZombie::CheckDead() {
  // The check of `dead_` makes each zombie count as one kill and drop loot once, however many hits
  // follow.
  if (zhealth > 0 || dead_) return;
  const Loot loot = style_.dropsLoot ? DropLoot(record_, world.engine.random) : Loot{};
  dead_ = true;
  MoveSpeed = 0;
  body_.isEnabled = false;
  surv_ = block_ = nullptr;
  pins_ = nullptr;
  figure_->Die();
  record_.killed += 1;
  // The fall is heard at 0.5 s, well within the 2 s that the corpse lasts.
  RunAfter(kBodyFallDelay, [this] {
    sound_.x = Position().x;
    sound_.PlayOneShot("hit/fall");
  });
  DestroyAfter(kCorpseSeconds);
  if (onKilled) onKilled(*this, loot);
}

void ClassicZombie::OnDraw(DrawList& list) const {
  const InLight lit(list, light);
  if (figure_) figure_->Draw(list, Transform::At(Position(), 0, {-style_.direction, 1}), style_.order);
}

}  // namespace dunmere::classic
