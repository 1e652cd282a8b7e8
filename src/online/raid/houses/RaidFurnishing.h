#pragma once

#include "online/combat/house/House.h"
#include "online/combat/house/HousePainter.h"
#include "online/raid/houses/HousePlan.h"

namespace dunmere {

/// What stands and is painted in a raided house's rooms: props, graffiti and, on a roof, barricades.
class RaidFurnishing : public Object {
 public:
  RaidFurnishing(World& world, House& house, const HousePlan& plan);

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  void DrawGraffiti(DrawList& list, const HousePainter& painter, const GraffitiPlan& graffiti) const;

  const House& house_;
  std::vector<PropPlan> props_;
  std::vector<GraffitiPlan> graffiti_;
  std::vector<BarricadePlan> barricades_;
};

}  // namespace dunmere
