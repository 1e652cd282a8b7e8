/*
 * Runs the engine as a cycle of working, stalling and being restarted. `Work` starts the sound and
 * draws the moment of the next stall, `OnUpdate` waits for it, and `Stall` ends in `Cough`, which
 * offers the restart button through `canvas`. `GeneratorStart` takes that offer and runs one of
 * two routines: the good one leads back to `Work`, the bad one to `Cough`, so the button returns.
 */
#include "online/combat/defences/OnlineGenerator.h"

#include "online/combat/DrawOrder.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

constexpr float kShortestRun = 30;
constexpr float kLongestRun = 145;
constexpr float kRestartChance = 0.5f;
constexpr float kGoodStartSeconds = 1.6f;
constexpr float kBadStartSeconds = 0.5f;
constexpr float kPuffsPerSecond = 7;

}  // namespace

OnlineGenerator::OnlineGenerator(World& world, Arena& arena)
    : Object(world),
      arena_(arena),
      sprite_(&world.engine.atlases.Get("defences/generator")),
      sound_(world.engine.audio, world.engine.audio.effects) {
  position = kGeneratorPlace;
  sound_.SetClip("generator/run");
  sound_.loop = true;
}

Vec2 OnlineGenerator::CanvasAnchor() const { return Position() + Vec2{0, 1.2f}; }

Vec2 OnlineGenerator::Exhaust() const { return ToWorld() * sprite_->Point("exhaust"); }

void OnlineGenerator::Upgrade() {
  isUpgraded_ = true;
  sprite_ = &world.engine.atlases.Get("defences/generator2");
}

void OnlineGenerator::OnStart() {
  sound_.x = Position().x;
  Work();
}

void OnlineGenerator::OnUpdate() {
  if (!isWorking_) return;
  arena_.effects.Stream(Effect::Exhaust, Transform::At(Exhaust()), kPuffsPerSecond);
  // `Work` draws a stopping time in any case; a raid or an upgrade merely ignores it.
  if (!isRaid && !isUpgraded_ && world.time.Now() >= timetostop_) Stall();
}

void OnlineGenerator::Work() {
  isWorking_ = true;
  sound_.Play();
  timetostop_ = world.time.Now() + world.engine.random.Range(kShortestRun, kLongestRun);
}

void OnlineGenerator::Stall() {
  isWorking_ = false;
  sound_.Stop();
  sound_.PlayOneShot("generator/stop");
  Cough();
}

void OnlineGenerator::Cough() {
  arena_.effects.EmitSome(Effect::Smoke, Exhaust(), 20, 50);
  canvas = true;
}

void OnlineGenerator::GeneratorStart() {
  // Taking the flag down at once makes a second press during a start do nothing.
  if (!std::exchange(canvas, false)) return;
  starting_ = Run(world.engine.random.Chance(kRestartChance) ? GoodStart() : BadStart());
}

Routine OnlineGenerator::GoodStart() {
  sound_.PlayOneShot("generator/good_start");
  co_await Seconds(kGoodStartSeconds);
  Work();
}

Routine OnlineGenerator::BadStart() {
  sound_.PlayOneShot("generator/bad_start");
  co_await Seconds(kBadStartSeconds);
  Cough();
}

void OnlineGenerator::OnDraw(DrawList& list) const {
  const float strength = starting_.IsRunning() ? 0.035f : isWorking_ ? 0.012f : 0;
  // A start is tested first, as `isWorking_` is still false then. At 0.035 the picture tilts by up
  // to 0.035 * 50 = 1.75 and stretches by 3.5%, one axis growing as the other shrinks.
  const float shudder = std::sin(world.time.Now() * 61) * strength;
  list.Add(*sprite_, ToWorld() * Transform::At({}, shudder * 50, {1 - shudder, 1 + shudder}), kWhite, kDefenceOrder);
}

}  // namespace dunmere
