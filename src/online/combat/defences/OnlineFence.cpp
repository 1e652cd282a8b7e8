/*
 * Runs one placed defence, from its stored record through being dragged, touched, beaten and
 * repaired to its end. Contact with an enemy goes to Touch, which acts by type and sets
 * isActivated_; from then on OnUpdate repeats the harm of wire and powered walls to those who stay
 * inside. Damage from outside goes through TakeDamage to Die, while a mine ends in its own
 * explosion. The owner decides who counts as an enemy and whether there is power. The value shake_
 * ties hits, landings and repairs to the drawing.
 */
#include "online/combat/defences/OnlineFence.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/defences/Turret.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/rules/Casualties.h"

namespace dunmere {
namespace {

// Both the pause between two rounds of hits and the delay before the first one after the start.
constexpr float kHitSeconds = 0.5f;
constexpr float kBlastRadius = 2.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeDegrees = 3.5f;
/// The share of its health below which a defence looks damaged.
constexpr float kDamagedShare = 0.5f;

}  // namespace

OnlineFence::OnlineFence(World& world, Arena& arena, const FenceOwner& owner, const OnlineFences& stored)
    : Target(world, arena,
             {.motion = Motion::Dynamic,
              .layer = kBlockLayer,
              .touches = static_cast<Layers>(kFloorLayers | owner.Targets()),
              .size = FenceKind::Of(stored.type).size}),
      fenceType(stored.type),
      health(OnlineHelpers::MakeFloat(stored.hp)),
      damage(OnlineHelpers::MakeFloat(stored.dmg)),
      owner_(owner),
      kind_(FenceKind::Of(stored.type)),
      sprite_(world.engine.atlases.Get(kind_.picture)),
      damagedSprite_(kind_.damagedPicture.empty() ? sprite_ : world.engine.atlases.Get(kind_.damagedPicture)),
      glow_(world.engine.atlases.Get("effects/glow")) {
  tag = kFenceTag;
  position = {OnlineHelpers::MakeFloat(stored.posx), OnlineHelpers::MakeFloat(stored.posy)};
  if (fenceType == FenceType::Turret) turret_ = std::make_unique<Turret>(*this);
}

// Defined here, where Turret is a complete type, as the owning pointer needs it to be in order to
// delete the turret.
OnlineFence::~OnlineFence() = default;

// The tag is emptied when a defence dies or blows up, so it stops being an obstacle at once. Mines
// are left out, and zombies walk onto them instead of attacking them.
OnlineFence* OnlineFence::Obstacle(Object* object) {
  if (!object || object->tag != kFenceTag) return nullptr;
  auto* fence = dynamic_cast<OnlineFence*>(object);
  return fence && fence->fenceType != FenceType::Mina ? fence : nullptr;
}

// The numbers go back into text for the record, health and damage with one decimal and the
// position with three; finer digits are lost.
OnlineFences OnlineFence::Snapshot() const {
  return {FormatFixed(health, 1), FormatFixed(damage, 1), fenceType, FormatFixed(Position().x, 3),
          FormatFixed(Position().y, 3)};
}

float OnlineFence::MaxHealth() const { return OnlineHelpers::GetMaxHealth(fenceType); }

Vec2 OnlineFence::CanvasAnchor() const { return {Position().x, Bounds().max.y + 0.3f}; }

bool OnlineFence::ReloadCanvas() const { return turret_ && turret_->WaitsForReload() && !repairCanvas; }

bool OnlineFence::CanTurretReload() const { return turret_ && turret_->CanReload(); }

void OnlineFence::TurretReload() {
  if (turret_) turret_->Reload();
}

void OnlineFence::StartPosition() {
  if (turret_) turret_->Rest();
}

void OnlineFence::Repair() {
  health = MaxHealth();
  shake_ = 1;
  arena_.effects.Microdust(Foot());
}

void OnlineFence::OnStart() {
  timetoattack_ = world.time.Now() + kHitSeconds;
  drag_.Settle();
}

void OnlineFence::OnUpdate() {
  // Falls from 1 to 0 in 0.3 seconds, so it stands at 0.5 after 0.15. It runs ahead of the check
  // for death, as does the dragging.
  shake_ = MoveTowards(shake_, 0, world.time.Delta() / kShakeSeconds);
  drag_.Update();
  if (dead_) return;
  if (turret_) turret_->Update();
  if (fenceType == FenceType::Koster) arena_.effects.Burn(Foot() + Vec2{0, 0.3f});
  const bool isLive = fenceType == FenceType::Provoloka || (fenceType == FenceType::ElectroWall && owner_.HasPower());
  if (isLive && isActivated_ && !arena_.isOver && world.time.Now() > timetoattack_) HitThoseInside();
}

// A contact is reported only as it begins, so those who stay inside have to be sought anew for
// each round of hits.
void OnlineFence::HitThoseInside() {
  timetoattack_ = world.time.Now() + kHitSeconds;
  const std::vector<Object*> inside = world.physics.OverlapBox(Bounds(), owner_.Targets());
  HitAll(inside, damage, kFenceKiller);
  if (!inside.empty() && fenceType == FenceType::ElectroWall) Zap();
}

void OnlineFence::Zap() {
  PlaySound(kind_.activateClip);
  arena_.effects.EmitSome(Effect::Bolt, Position(), 2, 7);
  arena_.effects.Emit(Effect::Spark, Position(), 4);
}

void OnlineFence::OnContactBegin(Object& other) {
  // While it is being moved, a contact is taken for its landing, whatever it has touched.
  if (drag_.isMoveMode) {
    PlaySound(kind_.dropClip);
    arena_.effects.Microdust(Foot());
    shake_ = 1;
  }
  if (dead_ || arena_.isOver || other.tag != owner_.EnemyTag()) return;
  if (Target* target = Target::Of(&other)) Touch(*target);
}

void OnlineFence::Touch(Target& target) {
  // The former value lets only the first touch light a mine's fuse.
  const bool wasActivated = std::exchange(isActivated_, true);
  switch (fenceType) {
    case FenceType::Mina:
      if (!wasActivated) Run(MinaExplosion());
      break;
    case FenceType::Provoloka: target.TakeDamage(damage, kFenceKiller); break;
    case FenceType::ElectroWall:
      if (!owner_.isOnline && !owner_.HasPower()) break;
      target.TakeDamage(damage, kFenceKiller);
      Zap();
      break;
    case FenceType::Koster:
      PlaySound(kind_.activateClip);
      target.Fired(damage, kFenceKiller);
      break;
    default: break;
  }
}

Routine OnlineFence::MinaExplosion() {
  PlaySound(kind_.activateClip);
  // Nothing can touch it from here on, but whoever set it off has up to a second and a half to get
  // away: the blast hits those in its radius when it goes off, and not the one who stepped on it
  // as such.
  body_.isEnabled = false;
  co_await Seconds(Dice().Range(0.75f, 1.51f));
  arena_.effects.Explosion(Foot());
  PlaySound(kind_.dieClip);
  arena_.doShake(world.engine.decoration.Range(0.11f, 0.21f));
  HitAll(world.physics.OverlapCircle(Position(), kBlastRadius, owner_.Targets()), damage, kFenceKiller);
  tag = {};
  Destroy();
}

void OnlineFence::TakeDamage(float damageHit, std::string_view) {
  // A mine cannot be beaten to pieces; only its fuse ends it.
  if (fenceType == FenceType::Mina || dead_ || arena_.isOver) return;
  health -= damageHit;
  PlaySound(kind_.dropClip);
  shake_ = 1;
  arena_.effects.Emit(kind_.chips, Position(), 3);
  if (health <= 0) Die();
}

void OnlineFence::Die() {
  // Set first, so that later hits and contacts are turned away.
  dead_ = true;
  if (fenceType == FenceType::Koster) {
    arena_.effects.SmokePuff(Position());
  } else {
    arena_.effects.Microdust(Foot());
    arena_.effects.Emit(Effect::Dust, Position(), 8);
  }
  arena_.effects.Emit(kind_.chips, Position(), 28);
  PlaySound(kind_.dieClip);
  body_.isEnabled = false;
  tag = {};
  Destroy();
}

bool OnlineFence::OnPress() {
  if (!drag_.Take()) return false;
  PlaySound("defence/take");
  return true;
}

void OnlineFence::OnRelease() { drag_.Drop(); }

void OnlineFence::OnDraw(DrawList& list) const {
  const int order = drag_.IsHeld() ? kDraggedOrder : kDefenceOrder;
  // A held defence swings slowly by the full 3.5 degrees either way. Otherwise the sway is quick
  // and fades with shake_, which also squashes the picture to 0.96 of its height at its strongest.
  const float sway = drag_.IsHeld() ? std::sin(world.time.Now() * 5) : std::sin(world.time.Now() * 47) * shake_;
  const Transform place = Transform::At(Foot(), sway * kShakeDegrees, {1, 1 - 0.04f * shake_});
  list.Add(health < MaxHealth() * kDamagedShare ? damagedSprite_ : sprite_, place, kWhite, order);
  if (turret_) turret_->Draw(list, place, order);
  DrawLights(list, order + 1);
}

void OnlineFence::DrawLights(DrawList& list, int order) const {
  // The object's number shifts the phase, so that neighbouring lights do not flicker together.
  const float now = world.time.Now() + static_cast<float>(Id());
  const auto light = [&](float height, float size, Color color) {
    list.Add(glow_, Transform::At(Foot() + Vec2{0, height}, 0, {size, size}), color, order, Blend::Add);
  };
  const float flicker = std::sin(now * 13) * std::sin(now * 7.3f);
  if (fenceType == FenceType::Koster) {
    light(0.35f, 2 + 0.15f * flicker, Color::Hex(0xff9a3c, 0.4f + 0.06f * flicker));
  } else if (fenceType == FenceType::ElectroWall && owner_.HasPower()) {
    light(0.6f, 1.4f, Color::Hex(0x6cc8ff, 0.25f + 0.12f * flicker));
  } else if (fenceType == FenceType::Mina && std::sin(now * (isActivated_ ? 36.f : 3.f)) > (isActivated_ ? 0 : 0.9f)) {
    light(0.18f, isActivated_ ? 0.9f : 0.35f, Color::Hex(0xff3020));
  }
}

}  // namespace dunmere
