/*
 * Walks one zombie to the right until it reaches its goal, where it halts and stands. Each frame
 * moves the animation on, then the position, then lets it groan if the time has come.
 */
#include "apps/tools/trailer/Walker.h"

#include "data/tables/Looks.h"
#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere {
namespace {

constexpr float kFirstVoice = 2.51f;
constexpr float kLastVoice = 10.51f;
constexpr int kGaits = 3;

}  // namespace

Walker::Walker(World& world, const ZombieData& looks, Options options)
    : Object(world),
      options_(options),
      figure_(world.engine.atlases, world.engine.random.Pick(looks.looks),
              static_cast<Gait>(world.engine.random.Range(1, kGaits + 1))),
      sound_(world.engine.audio, world.engine.audio.effects) {}

// The next groan falls 2.51 to 10.51 s from now.
float Walker::NextVoice() const { return world.time.Now() + world.engine.decoration.Range(kFirstVoice, kLastVoice); }

void Walker::OnStart() {
  // The animation's rate follows the walking speed, so that steps match the ground covered.
  figure_.Walk(options_.speed / ZombieFigure::kPace);
  // Each starts its walk at a moment of its own.
  figure_.Advance(world.engine.decoration.Value());
  timetovoice_ = NextVoice();
}

void Walker::OnUpdate() {
  figure_.Advance(world.time.Delta());
  if (HasArrived()) return;
  // Capped at the goal, so a long frame can't carry the walker past it.
  position.x = std::min(options_.goal, position.x + options_.speed * world.time.Delta());
  if (HasArrived()) return figure_.Stop();
  if (options_.groans && world.time.Now() > timetovoice_) {
    timetovoice_ = NextVoice();
    sound_.x = position.x;
    sound_.PlayOneShot("zombie/voice");
  }
}

void Walker::OnDraw(DrawList& list) const {
  // Facing right, the way it walks.
  figure_.Draw(list, Transform::At(Position(), 0, {-1, 1}), options_.order);
}

}  // namespace dunmere
