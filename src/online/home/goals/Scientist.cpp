/*
 * Places a working figure in the laboratory and asks the house on every update and draw whether
 * that room exists, so she appears without being spawned anew.
 */
#include "online/home/goals/Scientist.h"

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/house/House.h"
#include "online/economy/quest/Illustration.h"

namespace dunmere {
namespace {

/// From the corner of her room.
constexpr Vec2 kAtTheBench{2.35f, kStandingHeight};

}  // namespace

Scientist::Scientist(World& world, const House& house, const PeopleData& peopleData)
    : Object(world), house_(house), figure_(world.engine.atlases, peopleData[kScientistLook]) {
  // Set once, from the room's min corner plus the offset.
  position = RoomArea(kLaboratoryRoom).min + kAtTheBench;
  figure_.Pass(SurvivorFigure::Pastime::Work);
}

void Scientist::OnUpdate() {
  if (house_.HasLaboratory()) figure_.Advance(world.engine.time.Delta());
}

// The same test as in OnUpdate: without the laboratory she neither moves nor shows.
void Scientist::OnDraw(DrawList& list) const {
  if (house_.HasLaboratory()) figure_.Draw(list, ToWorld(), kPenFigureOrder);
}

}  // namespace dunmere
