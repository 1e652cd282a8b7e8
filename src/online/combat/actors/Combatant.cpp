/*
 * Moves, fades, burns and finally removes a fighting figure. Live runs every frame: it sets the
 * figure's opacity from its lift or corpse state, then passes burn damage to the subclass's
 * TakeDamage. Lift and Climb are routines that run alongside it, and tell it through inLift_ and
 * isInSight_ whether to hide the figure.
 */
#include "online/combat/actors/Combatant.h"

#include "online/combat/DrawOrder.h"
#include "online/combat/effects/CombatEffects.h"

namespace dunmere {
namespace {

constexpr float kLiftFadeSeconds = 0.15f;
constexpr float kCorpseFadeSeconds = 0.5f;
/// Not quite black, or the burnt would lose their outlines.
constexpr Color kCharred = Color::Hex(0x2a2624);

}  // namespace

Combatant::Combatant(World& world, Arena& arena, const BodyDef& body, int order)
    : Target(world, arena, body), order_(order) {}

// The damage comes first, so a hit that kills lights no new fire; a corpse is charred only if it
// was burning before.
void Combatant::Fired(float damageHit, std::string_view killerID) {
  TakeDamage(damageHit, killerID);
  if (!dead_) burning_.Ignite(damageHit, world.time.Now(), Dice());
}

void Combatant::StepTowards(float x, float step) {
  const Vec2 here = Position();
  SetPosition({MoveTowards(here.x, x, step), here.y});
}

void Combatant::StepTowards(Vec2 to, float step) {
  const Vec2 way = to - Position();
  // Already on the spot, the length is 0 and the first branch is taken, so nothing is divided by
  // zero.
  const float length = way.Length();
  // The last step goes all the way, so that no rounding leaves it a hair short of the spot, or beyond it.
  SetPosition(length <= step ? to : Position() + way * (step / length));
}

Routine Combatant::Lift(float y, float seconds) {
  inLift_ = true;
  body_.isEnabled = false;
  // It stays for as long as it takes to fade into the cabin.
  const float waited = co_await Seconds(kLiftFadeSeconds);
  SetPosition({Position().x, y});
  // Counts from the time really waited, so the ride keeps to `seconds`: of 0.5, about 0.15 go to
  // the fade and 0.35 to the rest.
  co_await Seconds(seconds - waited);
  inLift_ = false;
  // Whoever has died meanwhile keeps a disabled body, or the corpse would be back in the physics.
  body_.isEnabled = !dead_;
}

Routine Combatant::Climb(float y, float seconds) {
  inLift_ = isInSight_ = true;
  body_.isEnabled = false;
  const float from = Position().y;
  for (float t = 0; t < seconds; t += world.time.Delta()) {
    SetPosition({Position().x, Lerp(from, y, t / seconds)});
    co_await Frames{1};
  }
  SetPosition({Position().x, y});
  inLift_ = isInSight_ = false;
  body_.isEnabled = !dead_;
}

void Combatant::Live() {
  const float seconds = world.time.Delta();
  Figure& rig = Rig();
  rig.Advance(seconds);
  if (dead_) {
    corpseSecondsLeft_ -= seconds;
    // With 0.25 s left the alpha is at most 0.5. Taking the smaller value keeps a corpse that was
    // already half faded from brightening again.
    rig.tint.a = std::min(rig.tint.a, Clamp01(corpseSecondsLeft_ / kCorpseFadeSeconds));
    return;
  }
  rig.tint.a = MoveTowards(rig.tint.a, inLift_ && !isInSight_ ? 0 : 1, seconds / kLiftFadeSeconds);
  // A fire is neither drawn nor ticked during a ride, so burns cannot hurt a figure in a lift.
  if (inLift_ || !IsFired()) return;
  arena_.effects.Burn(Place() * rig.BodyPoint());
  // Passes a copy, because a view of killerID_ itself would dangle if the hit assigned that field.
  if (const std::optional<float> burn = burning_.Tick(world.time.Now())) TakeDamage(*burn, std::string(killerID_));
}

void Combatant::BecomeCorpse(float seconds) {
  dead_ = true;
  body_.isEnabled = false;
  if (IsFired()) {
    Rig().TintBody(kCharred);
    arena_.effects.SmokePuff(Position());
  }
  arena_.effects.Stain(Foot());
  corpseSecondsLeft_ = seconds;
  DestroyAfter(seconds);
}

Transform Combatant::Place() const { return Transform::At(Position(), 0, {isLeft_ ? 1.f : -1.f, 1}); }

int Combatant::Order() const { return dead_ ? kCorpseOrder : order_; }

}  // namespace dunmere
