#pragma once

#include "data/records/Enums.h"
#include "engine/anim/Particles.h"

namespace dunmere {

/// The kinds of particle that fights are made of, in the order in which they are drawn.
DUNMERE_ENUM(Effect, Stain, Scorch, Dust, Smoke, Exhaust, ToxicSmoke, ToxicShot, WoodChips, StoneChips, Shell, Blood,
             HeadshotBlood, Gore, Splat, Flame, PilotFlame, FlameJet, Ring, Blast, Glow, Muzzle, DefenderMuzzle, Spark,
             Bolt, Strike, Heal, HeadshotTitle)

/// An emitter's x axis points the way that the shot, jet or spray goes.
ParticleStyle StyleOf(Effect effect);
/// A picture that flies up from a figure, such as loot.
ParticleStyle RisingIcon(std::string_view picture);

}  // namespace dunmere
