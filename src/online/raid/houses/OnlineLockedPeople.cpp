/*
 * Draws a captive who rests in one of three poses, picked at construction and moved on with the
 * world's time. The person and the gun only serve there to look up the figure's table rows.
 */
#include "online/raid/houses/OnlineLockedPeople.h"

#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"

namespace dunmere {

OnlineLockedPeople::OnlineLockedPeople(World& world, const Tables& tables, const OnlinePeople& person,
                                       const OnlineGuns& gun, int sortingID)
    : Object(world),
      sortingID(sortingID),
      figure_(world.engine.atlases, tables.peopleData[person.skin], tables.gunsData[gun.gun]) {
  using Pastime = SurvivorFigure::Pastime;
  constexpr Pastime kCaptive[] = {Pastime::Sit, Pastime::Kneel, Pastime::Slump};
  // The upper end is left out, so 3 reaches all of `kCaptive` and must change with its length.
  figure_.Pass(kCaptive[world.engine.decoration.Range(0, 3)]);
  // A random head start keeps captives in the same pose from moving in step.
  figure_.Advance(world.engine.decoration.Value());
}

void OnlineLockedPeople::OnUpdate() { figure_.Advance(world.time.Delta()); }

void OnlineLockedPeople::OnDraw(DrawList& list) const {
  // Each `sortingID` gets its own block of orders, so the parts of overlapping captives do not
  // mix.
  figure_.Draw(list, ToWorld(), kSurvivorOrder + sortingID * Figure::kOrders);
}

}  // namespace dunmere
