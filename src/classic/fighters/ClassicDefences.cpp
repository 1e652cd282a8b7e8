#include "classic/fighters/ClassicDefences.h"

#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

/// A fallen defence lingers this long, out of every contact, so that the zombies at it walk on first.
constexpr int kFallFrames = 6;
constexpr float kSpinPerFrame = -15;

BodyDef DefenceBody(Layers layer, Vec2 size) {
  return {.motion = Motion::Dynamic,
          .layer = layer,
          .size = size,
          .offset = {0, 1.2f},
          .isSensor = true,
          .gravityScale = 0};
}

/// Out of every contact at once, and gone a few frames later.
Routine Vanish(Body* body, Object* owner) {
  body->isEnabled = false;
  co_await Frames{kFallFrames};
  owner->SetActive(false);
}

}  // namespace

ClassicBarricade::ClassicBarricade(World& world, KVMRXML& record)
    : Object(world),
      record_(record),
      body_(*this, DefenceBody(kBlockLayer, kSize)),
      sound_(world.engine.audio, world.engine.audio.effects) {
  tag = kBlockTag;
}

void ClassicBarricade::Enable() {
  type_ = record_.blocksType;
  curhealth = lasthealth_ = record_.blocksHealth;
  state_ = BarricadeState(curhealth, Grade(type_));
  falling_ = false;
  body_.isEnabled = true;
  SetActive(curhealth > 0);
}

void ClassicBarricade::TakeDamage(int damage) {
  if (!sound_.IsSounding()) {
    sound_.x = Position().x;
    sound_.PlayOneShot("hit/impact");
  }
  curhealth -= static_cast<float>(damage);
}

void ClassicBarricade::OnUpdate() {
  if (falling_) return;
  if (curhealth <= 0) {
    record_.blocksHealth = 0;
    falling_ = true;
    Run(Vanish(&body_, this));
    return;
  }
  if (const int state = BarricadeStateAfter(lasthealth_, curhealth, Grade(type_)); state >= 0) {
    state_ = state;
    lasthealth_ = curhealth;
  }
}

ClassicSpikes::ClassicSpikes(World& world, KVMRXML& record)
    : Object(world), record_(record), body_(*this, DefenceBody(kPinsLayer, kSize)) {
  tag = kPinsTag;
}

void ClassicSpikes::Enable() {
  type_ = record_.pinsType;
  curhealth = record_.pinsHealth;
  spin_ = 0;
  falling_ = false;
  body_.isEnabled = true;
  SetActive(curhealth > 0);
}

void ClassicSpikes::OnUpdate() {
  if (falling_) return;
  if (curhealth <= 0) {
    record_.pinsHealth = 0;
    falling_ = true;
    Run(Vanish(&body_, this));
    return;
  }
  if (type_ == PinsType::Circular) spin_ += kSpinPerFrame;
}

}  // namespace dunmere::classic
