/*
 * Emission rolls a particle's size, motion, spin and lifetime from the style once; advancing then
 * ages and moves it, and drawing works out colour, scale and fade from the share of life it has
 * spent. Gravity, drag, growth and colours are read from the style at use, so changing them also
 * affects particles already in flight. The world system advances its cloud each update before it
 * emits.
 */
#include "engine/anim/Particles.h"

#include "engine/world/World.h"

namespace dunmere {
namespace {

/// More of one kind would only hide the fight.
constexpr int kMostParticles = 1200;

}  // namespace

Particles::Particles(Engine& engine, const ParticleStyle& style)
    : style(style), engine_(engine), sprite_(engine.atlases.Get(style.picture)) {}

float Particles::Roll(ParticleStyle::Range range) { return engine_.decoration.Range(range.min, range.max); }

void Particles::Emit(int count, const Transform& from, float lifetimes) {
  // A negative determinant of the two axes means that the emitter mirrors. A rotation cannot
  // express that, so the picture's y scale is negated: with x axis (-1, 0) and y axis (0, 1), half
  // a turn plus that flip gives a plain left-right mirror.
  const bool isMirrored = from.xAxis.x * from.yAxis.y < from.xAxis.y * from.yAxis.x;
  const float heading = from.xAxis.Angle();
  // With 1190 particles alive, a request for 50 adds 10; a full cloud adds none.
  for (count = std::min(count, kMostParticles - Count(particles_)); count > 0; --count) {
    const float size = Roll(style.size);
    particles_.push_back({.position = from * (style.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})}),
                          .velocity = from.Direction(Vec2::FromAngle(Roll(style.direction))) * Roll(style.speed),
                          .scale = {size, isMirrored ? -size : size},
                          .rotation = heading + Roll(style.rotation),
                          .spin = Roll(style.spin),
                          .lifetime = Roll(style.lifetime) * lifetimes});
  }
}

void Particles::Advance(float seconds) {
  // Exponential decay makes two half steps keep the same share of speed as one whole step, so drag
  // does not depend on the frame rate.
  const float kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // A resting particle skips the motion but has already aged, so it still expires. Its velocity
    // stays as it was, which keeps the angle of a picture aligned to motion.
    if (particle.position.y <= style.floor) continue;
    particle.velocity = (particle.velocity + style.gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.position.y = std::max(particle.position.y, style.floor);
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(DrawList& list, const Transform& place) const {
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float rotation = style.alignsToMotion ? particle.velocity.Angle() : particle.rotation;
    // Squared, so that a particle keeps its colour for most of its life.
    const Color color = Lerp(style.startColor, style.endColor, life * life);
    // A `fadeIn` of 0 never reaches the division, since life is not below 0. At 0.2, a particle a
    // tenth through its life is drawn at half strength.
    list.Add(sprite_,
             place * Transform::At(particle.position, rotation, particle.scale * Lerp(1.f, style.growth, life)),
             color.Faded(life < style.fadeIn ? life / style.fadeIn : 1), style.order, style.blend);
  }
}

ParticleSystem::ParticleSystem(World& world, const ParticleStyle& style)
    : Object(world), particles(world.engine, style) {}

void ParticleSystem::OnUpdate() {
  particles.Advance(world.time.Delta());
  if (!isPlaying_) return;
  // The fraction of a particle carries over between frames. At 50 a second and 60 frames a second,
  // the first frame owes 0.83 and emits none; the second owes 1.67, emits one and keeps 0.67.
  owed_ += particles.style.rate * world.time.Delta();
  const int due = TruncateToInt(owed_);
  owed_ -= static_cast<float>(due);
  if (due > 0) Emit(due);
}

}  // namespace dunmere
