/*
 * Turns shots and wounds into short-lived particles. Shot and Blood only emit into the pools; the
 * object's own update then ages them and its draw shows them, so the caller has nothing to clean
 * up.
 */
#include "classic/fighters/FightParticles.h"

#include "engine/Engine.h"
#include "engine/world/World.h"

namespace dunmere::classic {
namespace {

/// Above every figure of the yard.
constexpr int kParticleOrder = 20;
constexpr Vec2 kGravity{0, -9.8f};
constexpr Color kFirelight = Color::Hex(0xffc870);
constexpr int kFewestDrops = 5;
constexpr int kMostDrops = 15;

// At 60 frames a second, 0.06 s is three or four frames.
const ParticleStyle kFlash{.picture = "effects/muzzle",
                           .order = kParticleOrder,
                           .lifetime = {0.06f, 0.06f},
                           .size = {0.8f, 1.2f},
                           .growth = 0.7f,
                           .rotation = {180, 180},
                           .endColor = kWhite};
const ParticleStyle kGlow{.picture = "effects/glow",
                          .order = kParticleOrder,
                          .blend = Blend::Add,
                          .lifetime = {0.1f, 0.1f},
                          .startColor = kFirelight.Faded(0.45f),
                          .endColor = kFirelight.Faded(0)};
// The angles are measured from the way the shot flies, from slightly downwards to steeply up,
// before gravity bends the path.
const ParticleStyle kDrops{.picture = "effects/blood_drop",
                           .order = kParticleOrder,
                           .lifetime = {0.25f, 0.5f},
                           .speed = {0.6f, 2.6f},
                           .direction = {-15, 55},
                           .area = {0.1f, 0.3f},
                           .gravity = kGravity,
                           .size = {0.35f, 0.8f},
                           .endColor = kWhite.Faded(0.3f)};

/// The emitter's x axis along the way the shot flies, y still upwards.
Transform Along(Vec2 at, float direction) {
  // A half turn alone would also throw the drops downwards, so y is flipped first. The x axis (1,
  // 0) becomes (-1, 0), while (0, 1) goes to (0, -1) and back to (0, 1); a drop sent at 30 degrees
  // flies left and still up.
  return direction < 0 ? Transform::At(at, 180, {1, -1}) : Transform::At(at);
}

}  // namespace

FightParticles::FightParticles(World& world)
    : Object(world), flash_(world.engine, kFlash), glow_(world.engine, kGlow), drops_(world.engine, kDrops) {}

void FightParticles::Shot(Vec2 muzzle, float direction) {
  flash_.Emit(1, Along(muzzle, direction));
  // Left unturned, since the glow has no front. It outlasts the flash by 0.04 s.
  glow_.Emit(1, Transform::At(muzzle));
}

void FightParticles::Blood(Vec2 at, float direction) {
  // The bound is passed as 16 so that 15 drops can come up too.
  drops_.Emit(world.engine.decoration.Range(kFewestDrops, kMostDrops + 1), Along(at, direction));
}

void FightParticles::OnUpdate() {
  const float seconds = world.time.Delta();
  flash_.Advance(seconds);
  glow_.Advance(seconds);
  drops_.Advance(seconds);
}

void FightParticles::OnDraw(DrawList& list) const {
  drops_.Draw(list);
  flash_.Draw(list);
  glow_.Draw(list);
}

}  // namespace dunmere::classic
