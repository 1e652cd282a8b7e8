#pragma once

#include "data/tables/Looks.h"
#include "engine/world/Object.h"
#include "figures/SurvivorFigure.h"

namespace dunmere {

class House;

/// Doctor Holt, hiding in the top room of the lab. She cowers while guards are left, and stands up once they are gone.
class LabScientist : public Object {
 public:
  LabScientist(World& world, House& lab, const PeopleData& peopleData);

  /// "Scary": she cowers.
  void SetScary(bool isScary);

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  SurvivorFigure figure_;
  bool isScary_ = false;
};

}  // namespace dunmere
