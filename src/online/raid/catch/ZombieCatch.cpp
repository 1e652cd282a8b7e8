/*
 * Moves one zombie about the catch field and lets a dart bring it down. PlanWalk picks a rest and
 * a spot, OnUpdate waits out the rest, walks there and plans again, with groans on a timer of
 * their own. TakeDamage ends that cycle for good by setting dead_, after which OnUpdate does no
 * more than advance the figure.
 */
#include "online/raid/catch/ZombieCatch.h"

#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/Layers.h"
#include "online/combat/effects/CombatEffects.h"

namespace dunmere {
namespace {

constexpr float kPace = 0.6f;
constexpr float kShortestRest = 0.51f;
constexpr float kLongestRest = 5.51f;
constexpr float kShortestSilence = 5.51f;
constexpr float kLongestSilence = 21.51f;
constexpr float kFallSeconds = 0.5f;

// A sensor that touches nothing, so zombies pass through one another. It exists to be found by the
// sight's point query on kEnemyLayer.
BodyDef BodyOf() {
  return {.motion = Motion::Kinematic,
          .layer = kEnemyLayer,
          .touches = 0,
          .size = Figure::kBounds.Size(),
          .offset = Figure::kBounds.Centre(),
          .isSensor = true};
}

}  // namespace

ZombieCatch::ZombieCatch(World& world, CombatEffects& effects, const BodyParts& look,
                         const CatchRules::FieldZombie& zombie, int depth)
    : Object(world),
      zombie(zombie),
      effects_(effects),
      body_(*this, BodyOf()),
      figure_(world.engine.atlases, look, static_cast<Gait>(zombie.gait)),
      sound_(world.engine.audio, world.engine.audio.effects),
      order_(kZombieOrder + depth),
      MoveSpeed(kPace * zombie.speedFactor) {
  tag = kEnemyTag;
}

void ZombieCatch::OnStart() {
  Random& random = world.engine.decoration;
  timetovoice_ = world.time.Now() + random.Range(kShortestSilence, kLongestSilence);
  PlanWalk();
  // Starts each figure at a different moment of its animation, so that the crowd does not move in
  // step.
  figure_.Advance(random.Value());
}

// Turns towards the next spot at once, though the walk waits until the rest is over.
void ZombieCatch::PlanWalk() {
  Random& random = world.engine.decoration;
  timetomove_ = world.time.Now() + random.Range(kShortestRest, kLongestRest);
  destinationX_ = random.Range(leftBound, rightBound);
  Face(destinationX_);
}

// The figure looks left at scale 1, so walking right mirrors it.
void ZombieCatch::Face(float x) { scale = {x > position.x ? -1.f : 1.f, 1}; }

void ZombieCatch::OnUpdate() {
  // Comes before the check for dead_, or the fall would freeze on its first frame.
  figure_.Advance(world.time.Delta());
  if (dead_) return;
  const float now = world.time.Now();
  sound_.x = position.x;
  if (now > timetovoice_) {
    timetovoice_ = now + world.engine.decoration.Range(kShortestSilence, kLongestSilence);
    sound_.PlayOneShot("zombie/voice");
  }
  if (now < timetomove_) return;
  // The exchange starts the walking animation once for each walk. Dividing by the figure's own
  // pace keeps the steps in time with the ground covered.
  if (!std::exchange(moving_, true)) figure_.Walk(MoveSpeed / ZombieFigure::kPace);
  position.x = MoveTowards(position.x, destinationX_, MoveSpeed * world.time.Delta());
  // An exact comparison works because MoveTowards ends on the destination itself.
  if (position.x != destinationX_) return;
  moving_ = false;
  figure_.Stop();
  PlanWalk();
}

void ZombieCatch::TakeDamage() {
  if (dead_) return;
  // Set before onCaught is called, so the handler already sees IsCaught as true and a second dart
  // does nothing.
  dead_ = true;
  effects_.Blood(Position() + Vec2{0, 0.3f}, scale.x > 0);
  body_.isEnabled = false;
  figure_.Die();
  RunAfter(kFallSeconds, [this] { LateBodyDrop(); });
  onCaught(*this);
}

void ZombieCatch::LateBodyDrop() { sound_.PlayOneShot("hit/fall"); }

void ZombieCatch::OnDraw(DrawList& list) const { figure_.Draw(list, ToWorld(), order_); }

}  // namespace dunmere
