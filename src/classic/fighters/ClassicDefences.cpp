/*
 * Runs the barricade and the spikes on a shared life cycle: `Enable` loads type, health and
 * picture from the record, and every update asks `Stands` whether the defence is still up. Blows
 * lower only `curhealth`; the fall itself waits for the next update, which writes the record and
 * starts the delayed removal.
 */
#include "classic/fighters/ClassicDefences.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

/// A fallen defence lingers this long, out of every contact, so that the zombies at it walk on first.
constexpr int kFallFrames = 6;
// In degrees, so a full turn takes 24 updates.
constexpr float kSpinPerFrame = -15;
/// From the body's place down to the ground of the front lane, where the pictures stand.
constexpr Vec2 kFooting{0, -0.98f};
/// The circular blade's hub above the footing.
constexpr Vec2 kHub{0, 0.5f};
constexpr int kDefenceOrder = -6;

/// A blow on the barricade, in what it is made of.
std::string_view HitSound(BlocksType type) {
  switch (type) {
    case BlocksType::Wood: return "classic/barricade_wood";
    case BlocksType::Stone: return "classic/barricade_stone";
    case BlocksType::Iron: return "classic/barricade_iron";
  }
  // Reached only by a value outside the enumerators; it sounds like wood.
  return "classic/barricade_wood";
}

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
  // The body goes first and the object stays active through the wait.
  body->isEnabled = false;
  co_await Frames{kFallFrames};
  owner->SetActive(false);
}

}  // namespace

// The member pointer `health` picks the record's field this defence lives on, so the base serves
// both kinds without knowing which it is.
ClassicDefence::ClassicDefence(World& world, KVMRXML& record, Layers layer, Vec2 size, float KVMRXML::* health)
    : Object(world), record_(record), health_(health), body_(*this, DefenceBody(layer, size)) {}

// Clears what an earlier fall left behind, the flag and the disabled body, so the same object can
// be raised again. With no health in the record it stays inactive.
void ClassicDefence::Raise() {
  curhealth = record_.*health_;
  falling_ = false;
  body_.isEnabled = true;
  SetActive(curhealth > 0);
}

bool ClassicDefence::Stands() {
  if (falling_) return false;
  if (curhealth > 0) return true;
  record_.*health_ = 0;
  // Set before the routine starts, so that updates during the wait return early and do not start a
  // second one. A blow that takes health from 10 to -15 still leaves 0 in the record.
  falling_ = true;
  Run(Vanish(&body_, this));
  return false;
}

ClassicBarricade::ClassicBarricade(World& world, KVMRXML& record)
    : ClassicDefence(world, record, kBlockLayer, kSize, &KVMRXML::blocksHealth),
      sound_(world.engine.audio, world.engine.audio.effects) {
  tag = kBlockTag;
}

void ClassicBarricade::Enable() {
  type_ = record_.blocksType;
  Raise();
  // Must follow `Raise`, which loads `curhealth`; the first state and later comparisons start from
  // it.
  lasthealth_ = curhealth;
  state_ = BarricadeState(curhealth, Grade(type_));
  picture_ = &world.engine.atlases.Get(fmt::format("classic/blocks/{}{}", NameOf(type_), state_));
}

void ClassicBarricade::TakeDamage(int damage) {
  // Blows that land while the sound is still playing are silent, but their damage counts.
  if (!sound_.IsSounding()) {
    sound_.x = Position().x;
    sound_.PlayOneShot(HitSound(type_));
  }
  curhealth -= static_cast<float>(damage);
}

void ClassicBarricade::OnUpdate() {
  if (!Stands()) return;
  // A negative state means the picture stays. `lasthealth_` moves only with a change of state, so
  // small blows add up against the health at the last change.
  if (const int state = BarricadeStateAfter(lasthealth_, curhealth, Grade(type_)); state >= 0) {
    state_ = state;
    lasthealth_ = curhealth;
    picture_ = &world.engine.atlases.Get(fmt::format("classic/blocks/{}{}", NameOf(type_), state_));
  }
}

void ClassicBarricade::OnDraw(DrawList& list) const {
  if (picture_) list.Add(*picture_, Transform::At(Position() + kFooting), light, kDefenceOrder);
}

ClassicSpikes::ClassicSpikes(World& world, KVMRXML& record)
    : ClassicDefence(world, record, kPinsLayer, kSize, &KVMRXML::pinsHealth),
      sound_(world.engine.audio, world.engine.audio.effects),
      blade_(world.engine.atlases.Get("classic/spikes/blade")) {
  tag = kPinsTag;
}

void ClassicSpikes::Bite() {
  // A cut during the sound does not restart it, and wear is not applied here.
  if (sound_.IsSounding()) return;
  sound_.x = Position().x;
  sound_.PlayOneShot(type_ == PinsType::Circular ? "classic/saw" : "classic/spikes");
}

void ClassicSpikes::Enable() {
  type_ = record_.pinsType;
  spin_ = 0;
  picture_ = &world.engine.atlases.Get(fmt::format("classic/spikes/{}", NameOf(type_)));
  Raise();
}

void ClassicSpikes::OnUpdate() {
  // `Stands` comes first because it also triggers the fall: with the type tested first, spikes
  // that are not circular would never go.
  if (Stands() && type_ == PinsType::Circular) spin_ += kSpinPerFrame;
}

void ClassicSpikes::OnDraw(DrawList& list) const {
  if (!picture_) return;
  const Vec2 footing = Position() + kFooting;
  // The hub ends up 0.48 below the body's place: 0.98 down to the footing, then 0.5 up.
  if (type_ == PinsType::Circular) list.Add(blade_, Transform::At(footing + kHub, spin_), light, kDefenceOrder - 1);
  list.Add(*picture_, Transform::At(footing), light, kDefenceOrder);
}

}  // namespace dunmere::classic
