#pragma once

#include "data/tables/Looks.h"
#include "engine/world/Object.h"
#include "figures/SurvivorFigure.h"

namespace dunmere {

class House;

/// Doctor Holt at work, once the house has its laboratory.
class Scientist : public Object {
 public:
  Scientist(World& world, const House& house, const PeopleData& peopleData);

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  const House& house_;
  SurvivorFigure figure_;
};

}  // namespace dunmere
