#pragma once

#include <limits>
#include <string_view>

#include "engine/draw/DrawList.h"
#include "engine/world/Object.h"

namespace dunmere {

class Engine;

/// What one kind of particle looks like and does. Pairs are ranges, drawn from anew for each particle.
struct ParticleStyle {
  struct Range {
    float min = 0;
    float max = 0;
  };

  std::string_view picture;
  int order = 0;
  Blend blend = Blend::Normal;
  Range lifetime{1, 1};
  Range speed;
  /// Degrees from the emitter's x axis.
  Range direction{0, 360};
  /// The box around the emitter in which particles appear.
  Vec2 area;
  Vec2 gravity;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// The picture's scale at birth, and what that is multiplied by at death.
  Range size{1, 1};
  float growth = 1;
  Range rotation;
  Range spin;
  /// Turns the picture's x axis the way that it flies.
  bool alignsToMotion = false;
  Color startColor = kWhite;
  Color endColor = kTransparent;
  /// The share of its life over which it fades in.
  float fadeIn = 0;
  /// It comes to rest at this height.
  float floor = -std::numeric_limits<float>::infinity();
  /// Particles a second while the system plays.
  float rate = 0;
};

/// A cloud of particles, in any space with y up. Pure decoration: it draws from no generator that the game uses.
class Particles {
 public:
  Particles(Engine& engine, const ParticleStyle& style);

  ParticleStyle style;

  /// `from` places, turns and mirrors the emitter. The particles live `lifetimes` times as long as the style says.
  void Emit(int count, const Transform& from, float lifetimes = 1);
  void Advance(float seconds);
  void Clear() { particles_.clear(); }
  bool IsEmpty() const { return particles_.empty(); }
  void Draw(DrawList& list, const Transform& place = {}) const;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 scale;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  float Roll(ParticleStyle::Range range);

  Engine& engine_;
  const Sprite& sprite_;
  std::vector<Particle> particles_;
};

/// Particles in the world, on game time. They stay where they are when the system moves on.
class ParticleSystem : public Object {
 public:
  ParticleSystem(World& world, const ParticleStyle& style);

  Particles particles;

  /// Emits at the style's rate from the system's own place.
  void Play() { isPlaying_ = true; }
  void Stop() { isPlaying_ = false; }
  bool IsPlaying() const { return isPlaying_; }
  void Emit(int count) { particles.Emit(count, ToWorld()); }
  void EmitAt(int count, Vec2 at) { particles.Emit(count, Transform::At(at)); }

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override { particles.Draw(list); }

 private:
  bool isPlaying_ = false;
  float owed_ = 0;
};

}  // namespace dunmere
