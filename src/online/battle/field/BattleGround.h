#pragma once

#include "engine/draw/Sprite.h"
#include "engine/world/Object.h"

namespace dunmere {

class Backdrop;

/// The ground in front of the field that a tall window shows below the road: earth darkening towards the viewer, and
/// along the view's lower edge a bank of dirt, rubble and sandbags that frames the fight. A wide window shows none of
/// it.
class BattleGround : public Object {
 public:
  BattleGround(World& world, const Backdrop& sky);

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  const Backdrop& sky_;
  const Sprite& bank_;
  const Sprite& rubble_;
  const Sprite& weeds_;
};

}  // namespace dunmere
