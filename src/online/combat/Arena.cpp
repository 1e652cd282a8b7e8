/*
 * Ties a fight's world, record and tables together and spawns the one effects object its actors
 * share.
 */
#include "online/combat/Arena.h"

#include "engine/world/World.h"
#include "online/combat/effects/CombatEffects.h"

namespace dunmere {

Arena::Arena(World& world, KVMRJSON& kvmrjson, const Tables& tables)
    : world(world), kvmrjson(kvmrjson), tables(tables), effects(world.Spawn<CombatEffects>()) {}

}  // namespace dunmere
