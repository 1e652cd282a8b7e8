#pragma once

#include "data/records/SubRecords.h"
#include "data/tables/Tables.h"
#include "engine/world/Object.h"
#include "figures/SurvivorFigure.h"

namespace dunmere {

/// A survivor locked in a house, waiting to be freed: sitting, kneeling or slumped behind the barricades.
class OnlineLockedPeople : public Object {
 public:
  OnlineLockedPeople(World& world, const Tables& tables, const OnlinePeople& person, const OnlineGuns& gun,
                     int sortingID);

  const int sortingID;

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  SurvivorFigure figure_;
};

}  // namespace dunmere
