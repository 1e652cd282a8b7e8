/*
 * Turns the events of a fight into particles and tracers, then ages and draws them. The named
 * effects are recipes that end in `Emit`, which feeds the pool of its kind; loot icons have a pool
 * for each item, and tracers are a plain list of streaks. One-off effects are called once, whereas
 * those built on `Stream` give a share for the current frame and must be repeated. `OnUpdate`
 * moves everything on and `OnDraw` only reads it.
 */
#include "online/combat/effects/CombatEffects.h"

#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"

namespace dunmere {
namespace {

constexpr float kTracerSeconds = 0.09f;
constexpr Color kTracerColor = Color::Hex(0xfff0b8);
constexpr float kMuzzleToBreech = 0.3f;
constexpr float kHeadHeight = 0.35f;
constexpr float kTitleHeight = 0.85f;
/// Marks on the floor are seen almost edge-on.
constexpr float kFloorSquash = 0.16f;
/// A jet's puffs appear scattered around a point this far out, or those of one frame would fly as a clump.
constexpr float kJetGap = 0.15f;
constexpr int kFlies = 7;
constexpr float kJetPuffsPerUnit = 30;

/// Points the x axis along `direction`, with y still upwards. Speeds along it are multiplied by `stretch`.
Transform Toward(Vec2 at, Vec2 direction, float stretch = 1) {
  // Turning to the left by 180 degrees would put up at the bottom; the flip of y undoes that. So a
  // shell thrown up and back does so on both sides.
  return Transform::At(at, direction.Angle(), {stretch, direction.x < 0 ? -1.f : 1.f});
}

bool LiesOnFloor(Effect effect) { return effect == Effect::Stain || effect == Effect::Scorch; }

}  // namespace

CombatEffects::CombatEffects(World& world)
    : Object(world),
      tracer_(world.engine.atlases.Get("effects/tracer")),
      fly_(world.engine.atlases.Get("effects/fly")) {
  // Filled in the enum's order, because `Emit` and `OnDraw` find a pool by `ToIndex`.
  for (const Effect effect : AllOf<Effect>()) pools_.emplace_back(world.engine, StyleOf(effect));
}

void CombatEffects::Emit(Effect effect, const Transform& from, int count, float lifetimes) {
  Transform place = from;
  // `OnDraw` squashes the whole pool towards y = 0, its places included. Dividing first cancels
  // that: a floor at 0.8 is stored as 5 and drawn at 5 * 0.16 = 0.8.
  if (LiesOnFloor(effect)) place.origin.y /= kFloorSquash;
  pools_[ToIndex(effect)].Emit(count, place, lifetimes);
}

void CombatEffects::EmitSome(Effect effect, Vec2 at, int min, int end) {
  Emit(effect, at, world.engine.decoration.Range(min, end));
}

void CombatEffects::Stream(Effect effect, const Transform& from, float perSecond, float lifetimes) {
  const float due = perSecond * world.time.Delta();
  // The random fraction decides whether a part of a particle becomes a whole one, which keeps the
  // average rate at any frame rate. At 7 a second and 60 frames, 0.117 is due, so about one frame
  // in nine emits.
  if (due > 0) Emit(effect, from, TruncateToInt(due + world.engine.decoration.Value()), lifetimes);
}

void CombatEffects::Shot(Vec2 muzzle, Vec2 direction, Effect flash) {
  Emit(flash, Toward(muzzle, direction));
  Emit(Effect::Glow, muzzle);
  Emit(Effect::Shell, Toward(muzzle - direction * kMuzzleToBreech, direction));
}

void CombatEffects::Tracer(Vec2 from, Vec2 to) { tracers_.push_back({from, to}); }

JetFlow JetFlow::Of(float reach, float unit) {
  // A reach of 3 with a unit of 0.5 gives 6 units: 180 puffs a second, each living 6 times its
  // style's life.
  const float units = reach / unit;
  return {.perSecond = units * kJetPuffsPerUnit, .lifetimes = units};
}

void CombatEffects::FlameJet(Vec2 muzzle, Vec2 direction, float reach, float unit) {
  // A puff of the style flies about one length in its life. Living `units` times as long, it needs to go only `unit`
  // times as fast to reach the end of the jet.
  const JetFlow flow = JetFlow::Of(reach, unit);
  Stream(Effect::FlameJet, Toward(muzzle + direction * kJetGap, direction, unit), flow.perSecond, flow.lifetimes);
  // Each glow lives 0.1 seconds, so 15 a second overlap into a flicker halfway along the jet.
  Stream(Effect::Glow, Transform::At(muzzle + direction * (reach / 2)), 15);
}

void CombatEffects::ToxicShot(Vec2 from, Vec2 to) {
  const Vec2 mouth = from + Vec2{0, kHeadHeight / 2};
  // The blobs fly level, whatever the height of `to`. Their style covers 0.61 to 1.08 lengths in a
  // life, so over a distance of 4 the stretch of 4.4 carries them 2.7 to 4.8, around the target.
  Emit(Effect::ToxicShot, Toward(mouth, {to.x - from.x, 0}, std::abs(to.x - from.x) * 1.1f), 12);
  Emit(Effect::ToxicSmoke, to, 6);
}

void CombatEffects::Burn(Vec2 at) {
  Stream(Effect::Flame, Transform::At(at), 16);
  // Starts higher than the flames, so that the smoke rises out of them.
  Stream(Effect::Exhaust, Transform::At(at + Vec2{0, 0.4f}), 3);
}

void CombatEffects::Blood(Vec2 at, bool spraysLeft) {
  Emit(Effect::Blood, Toward(at, {spraysLeft ? -1.f : 1.f, 0}), world.engine.decoration.Range(5, 16));
  Emit(Effect::Splat, at);
}

void CombatEffects::Headshot(Vec2 at) {
  Emit(Effect::HeadshotTitle, at + Vec2{0, kTitleHeight});
  EmitSome(Effect::HeadshotBlood, at + Vec2{0, kHeadHeight}, 50, 100);
  Emit(Effect::Splat, at + Vec2{0, kHeadHeight}, 3);
}

void CombatEffects::SmokePuff(Vec2 at) { EmitSome(Effect::Smoke, at, 15, 31); }

void CombatEffects::Stain(Vec2 ground) { Emit(Effect::Stain, ground); }

void CombatEffects::Microdust(Vec2 ground) { Emit(Effect::Dust, ground + Vec2{0, 0.1f}, 12); }

void CombatEffects::Explosion(Vec2 ground) {
  // The blast comes from above the floor, while the scorch and the dust need the floor's own
  // height.
  const Vec2 heart = ground + Vec2{0, 0.3f};
  Emit(Effect::Scorch, ground);
  Emit(Effect::Ring, heart);
  Emit(Effect::Blast, heart, 12);
  Emit(Effect::Spark, heart, 24);
  Emit(Effect::StoneChips, heart, 14);
  SmokePuff(heart + Vec2{0, 0.4f});
  Microdust(ground);
}

void CombatEffects::Burst(Vec2 at) {
  Emit(Effect::Ring, at);
  Emit(Effect::Blast, at, 5);
  Emit(Effect::Gore, at, 24);
  Emit(Effect::HeadshotBlood, at, 60);
}

void CombatEffects::Loot(Item item, Vec2 at) {
  const Sprite& icon = world.engine.atlases.Get(ItemIcon(item));
  // The first drop of an item makes its pool; later ones find it, and icons still rising are kept.
  loot_.try_emplace(item, world.engine, RisingIcon(icon.name)).first->second.Emit(1, Transform::At(at));
}

void CombatEffects::Rescue(Vec2 at) {
  Loot(Item::Medkits, at);
  Emit(Effect::Heal, at, 10);
}

void CombatEffects::DrawFlies(DrawList& list, Vec2 around) const {
  for (int i = 0; i < kFlies; ++i) {
    const auto fly = static_cast<float>(i);
    // A fly keeps no state: time and its number give its place. The second sine runs 1.37 times as
    // fast, so the path does not close into a plain loop. Heights stay between 0.02 and 0.68 above
    // `around`.
    const float phase = world.time.Now() * (3.1f + fly * 0.6f) + fly * 2.4f;
    const Vec2 offset{std::sin(phase) * 0.4f, kHeadHeight + std::sin(phase * 1.37f + fly) * 0.33f};
    list.Add(fly_, Transform::At(around + offset), kWhite, kEffectOrder);
  }
}

void CombatEffects::OnUpdate() {
  const float seconds = world.time.Delta();
  for (Particles& pool : pools_) pool.Advance(seconds);
  for (auto& [item, pool] : loot_) pool.Advance(seconds);
  for (Streak& streak : tracers_) streak.age += seconds;
  // Removing streaks here keeps `life` below 1 in `OnDraw`, so the tail's length never reaches 0
  // for want of time.
  std::erase_if(tracers_, [](const Streak& streak) { return streak.age >= kTracerSeconds; });
}

void CombatEffects::OnDraw(DrawList& list) const {
  for (const Effect effect : AllOf<Effect>()) {
    pools_[ToIndex(effect)].Draw(list, Transform::At({}, 0, {1, LiesOnFloor(effect) ? kFloorSquash : 1}));
  }
  for (const auto& [item, pool] : loot_) pool.Draw(list);
  for (const Streak& streak : tracers_) {
    // The picture is one unit long with its head on the left. The tail runs after the bullet.
    const float life = streak.age / kTracerSeconds;
    // The head sits at `to` from the first frame and the tail catches up. For a shot from (4, 0)
    // to (0, 0), at half its life the streak is 2 long, centred on (1, 0), with an opacity of
    // 0.75.
    const Vec2 back = (streak.from - streak.to) * (1 - life);
    list.Add(tracer_, Transform::At(streak.to + back / 2, back.Angle(), {back.Length(), 0.8f}),
             kTracerColor.Faded(1 - life / 2), kEffectOrder);
  }
}

}  // namespace dunmere
