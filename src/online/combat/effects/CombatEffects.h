#pragma once

#include <map>

#include "data/records/Item.h"
#include "online/combat/effects/EffectStyles.h"

namespace dunmere {

/// How a flamethrower's jet streams for its reach: so many units of flame, each of `unit` length.
struct JetFlow {
  /// Puffs a second.
  float perSecond = 0;
  /// How many times its style's life a puff lives.
  float lifetimes = 1;

  static JetFlow Of(float reach, float unit);
};

/// Every particle of a fight, in one pool for each kind. Decoration only: nothing here changes an outcome.
class CombatEffects : public Object {
 public:
  explicit CombatEffects(World& world);

  void Emit(Effect effect, Vec2 at, int count = 1) { Emit(effect, Transform::At(at), count); }
  void Emit(Effect effect, const Transform& from, int count = 1, float lifetimes = 1);
  /// From `min` up to but without `end` particles.
  void EmitSome(Effect effect, Vec2 at, int min, int end);
  /// Call it every frame for a steady stream. Its particles live `lifetimes` times as long as their style says.
  void Stream(Effect effect, const Transform& from, float perSecond, float lifetimes = 1);

  /// The flash at a muzzle, and the shell that flies from the breech behind it.
  void Shot(Vec2 muzzle, Vec2 direction, Effect flash = Effect::Muzzle);
  void Tracer(Vec2 from, Vec2 to);
  /// Call it every frame while a flamethrower fires. `unit` is the length of jet that one unit of flame covers.
  void FlameJet(Vec2 muzzle, Vec2 direction, float reach, float unit);
  void ToxicShot(Vec2 from, Vec2 to);
  /// Call it every frame for something that is on fire.
  void Burn(Vec2 at);

  void Blood(Vec2 at, bool spraysLeft);
  /// `at` is the figure's centre.
  void Headshot(Vec2 at);
  void SmokePuff(Vec2 at);
  /// `ground` is a point on a floor's surface.
  void Stain(Vec2 ground);
  void Microdust(Vec2 ground);
  void Explosion(Vec2 ground);
  /// A figure that blows itself apart.
  void Burst(Vec2 at);

  void Loot(Item item, Vec2 at);
  /// A medkit has saved someone.
  void Rescue(Vec2 at);

  /// For an actor's own `OnDraw`: flies circle where it is.
  void DrawFlies(DrawList& list, Vec2 around) const;

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  struct Streak {
    Vec2 from;
    Vec2 to;
    float age = 0;
  };

  std::vector<Particles> pools_;
  std::map<Item, Particles> loot_;
  std::vector<Streak> tracers_;
  const Sprite& tracer_;
  const Sprite& fly_;
};

}  // namespace dunmere
