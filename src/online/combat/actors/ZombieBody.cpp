/*
 * Runs a zombie's life from frame to frame: it walks its route until touch, or a toxic one's look
 * ahead, gives it a target, then stands and strikes until that target is gone. Aim fills surv_ and
 * fence_ and raises attack_, Disengage clears them and sends it walking, and OnUpdate chooses
 * between the two states. One clock, timetoattack_, spaces its bites, its spitting and a toxic
 * one's looks. Damage lowers zhealth, and CheckDead turns that into a corpse, a call to OnDeath
 * and, for a speedy one, a blast. A derived class has to supply the route and the record of its
 * death.
 */
#include "online/combat/actors/ZombieBody.h"

#include "online/combat/DrawOrder.h"
#include "online/combat/actors/Sight.h"
#include "online/combat/defences/OnlineFence.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/rules/Casualties.h"

namespace dunmere {
namespace {

constexpr float kBiteSeconds = 0.5f;
// Multiplied by toxicKoeff_, which starts at 1 and is drawn anew after shots if the style lets the
// zombie close in.
constexpr float kToxicReach = 5;
constexpr float kToxicLookSeconds = 0.5f;
constexpr float kToxicPuffsPerSecond = 4;
constexpr float kHeadshotChance = 0.02f;
constexpr float kBlastRadius = 2.5f;
constexpr float kFallSeconds = 0.5f;
constexpr float kCorpseSeconds = 2;
/// A longer step would end deep inside whatever it meets.
constexpr float kBlindStep = 0.1f;

Gait GaitOf(ZombieType ztype, std::span<const Gait> normalGaits, Random& random) {
  switch (ztype) {
    case ZombieType::Toxic: return Gait::Toxic;
    case ZombieType::Speedy: return Gait::Speedy;
    case ZombieType::Skeleton: return Gait::Skeleton;
    default: return random.Pick(normalGaits);
  }
}

float Roll(ZombieStyle::Range range, Random& random) { return random.Range(range.min, range.max); }

}  // namespace

// The body is a sensor, so it is the code that halts a zombie at what it meets, not the collision.
// MoveSpeed is initialised before style_ and must read the parameter: a factor of 1.25 at a pace
// of 0.4 gives 0.5 units a second.
ZombieBody::ZombieBody(World& world, Arena& arena, ZombieType ztype, int skin, int row, const ZombieStyle& style)
    : Combatant(world, arena,
                {.motion = Motion::Kinematic,
                 .layer = style.layer,
                 .touches = static_cast<Layers>(style.enemies | style.obstacles),
                 .size = kSize,
                 .isSensor = true},
                kZombieOrder + row),
      ztype(ztype),
      MoveSpeed(Roll(style.speedFactor[ToIndex(ztype)], Dice()) * style.pace),
      style_(style),
      figure_(world.engine.atlases, arena.tables.zombieData.Of(ztype, skin),
              GaitOf(ztype, style.normalGaits, world.engine.decoration)),
      loopSound_(world.engine.audio, world.engine.audio.effects) {
  tag = style.tag;
}

void ZombieBody::OnStart() {
  PrepareLoop();
  timetovoice_ = world.time.Now() + Roll(style_.firstVoicePause, world.engine.decoration);
  CheckDestination();
  if (!CheckToxicShot()) MakeWalk();
  // A random start of the walk keeps a crowd from stepping in unison.
  figure_.Advance(world.engine.decoration.Value());
}

void ZombieBody::PrepareLoop() {
  Random& random = world.engine.decoration;
  if (ztype == ZombieType::Speedy) {
    // The loops are recorded slowed down, the second only half as much.
    const auto topotSounds = world.engine.audio.Variants("zombie/run");
    const int choice = random.Range(0, Count(topotSounds));
    loopSound_.clip = topotSounds[choice];
    // Dividing by the pace gives back the speed factor, so the pitch does not depend on the
    // scene's pace. A factor of 6 plays the first loop at 6 and the second at 3.
    loopSound_.pitch = MoveSpeed / style_.pace * (choice == 1 ? 0.5f : 1);
  } else if (ztype == ZombieType::Skeleton) {
    loopSound_.SetClip("zombie/breath");
  } else {
    return;
  }
  loopSound_.loop = true;
  loopSound_.startPosition = random.Range(0.f, loopSound_.clip->length);
  if (ztype == ZombieType::Skeleton) loopSound_.Play();
}

// Touch is looked for before walking, so that it does not step through what it already overlaps.
// attack_ is asked again after Walk, as a toxic zombie may have found a target on the way.
void ZombieBody::OnUpdate() {
  Live();
  if (dead_ || inLift_) return;
  loopSound_.x = Position().x;
  if (ztype == ZombieType::Toxic) {
    arena_.effects.Stream(Effect::ToxicSmoke, Transform::At(Position()), kToxicPuffsPerSecond);
  }
  if (!attack_) {
    // One who steps out of a lift into it begins no contact, and is taken on as if he had.
    for (Object* object : world.physics.OverlapBox(Bounds(), style_.enemies)) {
      if (Engage(object)) break;
    }
  }
  if (!attack_) Walk();
  if (attack_) {
    const auto isGone = [](const Handle<Target>& target) { return target && target->IsDead(); };
    // One dead target drops both; Disengage then takes up again whatever living one it still
    // touches. An empty handle beside a filled one is no reason to stop.
    if ((!surv_ && !fence_) || isGone(surv_) || isGone(fence_)) Disengage();
    StrikeIfDue();
  }
  // zhealth is open to other classes, so it may have run out without a call to TakeDamage.
  CheckDead();
}

void ZombieBody::HeadFor(Layers interests) {
  if (style_.path == ZombiePath::Floor) {
    route_.Choose(*this, style_.enemies, 0);
  } else if (!route_.Choose(*this, style_.enemies, interests)) {
    route_.destinationX = Route::kFarEndX;
  }
}

void ZombieBody::MakeWalk() {
  attack_ = false;
  if (isStoyak_) return;
  figure_.Walk(MoveSpeed / ZombieFigure::kPace);
  if (ztype == ZombieType::Speedy && !loopSound_.IsPlaying()) loopSound_.Play();
}

void ZombieBody::Walk() {
  // An exact comparison, so a step has to end precisely on the destination for the zombie to
  // arrive.
  if (Position().x == route_.destinationX) return Arrive();
  Face(route_.destinationX);
  if (!isStoyak_) StepTowards(route_.destinationX, StepLength());

  const float now = world.time.Now();
  if (now > timetovoice_ && ztype != ZombieType::Skeleton) {
    timetovoice_ = now + Roll(style_.voicePause, world.engine.decoration);
    PlaySound("zombie/voice");
  }
  if (ztype == ZombieType::Toxic && now > timetoattack_) {
    // Set before the look, so a target found here is spat at half a second later at the earliest.
    timetoattack_ = now + kToxicLookSeconds;
    CheckToxicShot();
  }
}

float ZombieBody::StepLength() const {
  const float step = MoveSpeed * world.time.Delta();
  if (step <= kBlindStep) return step;
  const CastHit ahead = world.physics.CircleCast(Position(), kCastRadius, {isLeft_ ? -1.f : 1.f, 0}, step,
                                                 style_.enemies | style_.obstacles);
  return ahead ? std::max(ahead.distance, kBlindStep) : step;
}

// A route that ends at a door goes on by lift. Otherwise a new one is chosen, and if it leads
// nowhere else the zombie stands still.
void ZombieBody::Arrive() {
  if (route_.TargetDoor()) {
    Run(RideLift());
  } else if (!CheckToxicShot()) {
    CheckDestination();
    Position().x == route_.destinationX ? figure_.Stop() : MakeWalk();
  }
}

Routine ZombieBody::RideLift() {
  co_await Lift(route_.Ride(Position().y));
  if (dead_) co_return;
  CheckDestination();
  CheckToxicShot();
}

// Null is refused, so the result of a cast that hit nothing may be passed straight in. A combatant
// and a defence can be held at once, and both are then struck.
bool ZombieBody::Aim(Object* object) {
  if (OnlineFence* fence = OnlineFence::Obstacle(object)) {
    fence_ = fence;
  } else if (auto* enemy = dynamic_cast<Combatant*>(object); enemy && !enemy->IsDead()) {
    surv_ = enemy;
  } else {
    return false;
  }
  attack_ = true;
  figure_.Stop();
  return true;
}

void ZombieBody::OnContactBegin(Object& other) {
  if (!dead_ && !inLift_) Engage(&other);
}

bool ZombieBody::Engage(Object* object) {
  if (!Aim(object)) return false;
  toxicMelee_ = style_.toxicClosesIn;
  StrikeIfDue();
  return true;
}

void ZombieBody::OnContactEnd(Object& other) {
  if (!dead_ && (&other == surv_.Get() || &other == fence_.Get())) Disengage(&other);
}

void ZombieBody::Disengage(const Object* leaving) {
  surv_ = fence_ = nullptr;
  attack_ = false;
  // What it touches already will begin no new contact, and would be walked through.
  if (!inLift_) {
    // The one that is leaving may still overlap in this query, so it is passed over by name.
    for (Object* object : world.physics.OverlapBox(Bounds(), style_.enemies | style_.obstacles)) {
      if (object != leaving) Aim(object);
    }
  }
  toxicMelee_ = attack_ && style_.toxicClosesIn;
  if (!attack_) MakeWalk();
}

void ZombieBody::StrikeIfDue() {
  if (!attack_ || arena_.isOver || world.time.Now() <= timetoattack_) return;
  // Noted before MakeAttack, because a toxic shot may choose new targets or drop them, and the
  // damage belongs to those it was aimed at.
  Target* const targets[] = {surv_.Get(), fence_.Get()};
  MakeAttack();
  for (Target* target : targets) {
    if (target) target->TakeDamage(damage);
  }
}

void ZombieBody::MakeAttack() {
  // At least one target must be held. OnUpdate sees to that by disengaging when both handles are
  // empty.
  const Target& target = surv_ ? *surv_ : *fence_;
  const bool isToxic = ztype == ZombieType::Toxic;
  Face(target.Position().x);
  figure_.Attack();
  timetoattack_ = world.time.Now() + (isToxic ? Dice().Range(1.5f, 3.5f) : kBiteSeconds);
  if (isToxic && !toxicMelee_) MakeToxicShot(target);
  if (ztype == ZombieType::Speedy) loopSound_.Stop();
  if (ztype == ZombieType::Skeleton) PlaySound("zombie/attack");
}

// Enemies on either side come before obstacles, and the right side before the left. What is found
// this way is at a distance, so it is spat at and not bitten.
bool ZombieBody::CheckToxicShot() {
  if (ztype != ZombieType::Toxic) return false;
  for (const Layers layers : {style_.enemies, style_.obstacles}) {
    for (const float side : {1.f, -1.f}) {
      const CastHit hit =
          world.physics.CircleCast(Position(), kCastRadius, {side, 0}, toxicKoeff_ * kToxicReach, layers);
      if (!Aim(hit.object)) continue;
      toxicMelee_ = false;
      Face(hit.object->Position().x);
      return true;
    }
  }
  return false;
}

void ZombieBody::MakeToxicShot(const Target& target) {
  arena_.effects.ToxicShot(Position(), target.Position());
  PlaySound("zombie/toxic");
  if (!style_.toxicClosesIn) return;
  // The reach becomes 1.25 to 5.05 units. A draw of 0.5 makes it 2.5, so a target 4 away is let go
  // and the zombie walks nearer until its next look.
  toxicKoeff_ = Dice().Range(0.25f, 1.01f);
  if (!CheckToxicShot()) Disengage();
}

void ZombieBody::TakeDamage(float damageHit, std::string_view killerID) {
  if (dead_ || arena_.isOver) return;
  if (std::exchange(isStoyak_, false)) MakeWalk();
  killerID_ = killerID;
  const bool isFence = killerID == kFenceKiller;
  arena_.effects.Blood(Place() * figure_.BodyPoint(), !isLeft_);
  figure_.Hit();
  zhealth -= damageHit;
  if (!isFence) PlaySound("hit/impact");
  // Only empties zhealth; the CheckDead that follows does the dying, so the order of the two
  // matters.
  if ((!isFence || style_.fencesHeadshot) && Dice().Chance(kHeadshotChance)) Headshot();
  CheckDead();
}

void ZombieBody::Headshot() {
  zhealth = 0;
  arena_.effects.Headshot(Position());
  figure_.Show(FigurePart::Head, false);
  PlaySound("hit/headshot");
  arena_.slowMotion();
}

void ZombieBody::CheckDead() {
  if (zhealth > 0 || dead_ || arena_.isOver) return;
  BecomeCorpse(kCorpseSeconds);
  loopSound_.Stop();
  figure_.Die();
  OnDeath();
  // The blast hides the body, so no sound of a fall is planned for it.
  if (ztype == ZombieType::Speedy) return Blast();
  RunAfter(kFallSeconds, [this] { PlaySound("hit/fall"); });
}

void ZombieBody::Blast() {
  figure_.tint = kTransparent;
  PlaySound("zombie/blast");
  arena_.effects.Burst(Position());
  arena_.doShake(world.engine.decoration.Range(0.06f, 0.16f));
  for (Object* object : world.physics.OverlapCircle(Position(), kBlastRadius, style_.blast)) {
    // Other zombies take half: 25 of the default 50.
    const bool isZombie = dynamic_cast<ZombieBody*>(object) != nullptr;
    if (Target* target = Target::Of(object)) {
      target->TakeBlow(isZombie ? damage / 2 : damage, Blow::Blast, kFenceKiller);
    }
  }
}

void ZombieBody::OnDraw(DrawList& list) const {
  figure_.Draw(list, Place(), Order());
  if (ztype == ZombieType::Skeleton && !dead_ && !inLift_) arena_.effects.DrawFlies(list, Position());
}

}  // namespace dunmere
