/*
 * Places the scientist in the lab as a child of its house and draws her in one of two pastimes,
 * which OnlineLab chooses through SetScary at each of its updates.
 */
#include "online/raid/lab/LabScientist.h"

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/house/House.h"
#include "online/economy/quest/Illustration.h"

namespace dunmere {
namespace {

/// In the top room, near its far wall, where the guards walk past her.
constexpr Vec2 kHidingPlace{7.1f, kFloorY[kFloorCount - 1] + kStandingHeight};

}  // namespace

LabScientist::LabScientist(World& world, House& lab, const PeopleData& peopleData)
    : Object(world), figure_(world.engine.atlases, peopleData[kScientistLook]) {
  SetParent(&lab);
  position = kHidingPlace;
  scale.x = -1;
  SetScary(true);
}

void LabScientist::SetScary(bool isScary) {
  // Because the call is repeated at each update, the pastime is passed on only when the state
  // changes. The constructor's call gets through since `isScary_` starts out false.
  if (isScary == isScary_) return;
  isScary_ = isScary;
  figure_.Pass(isScary ? SurvivorFigure::Pastime::Cower : SurvivorFigure::Pastime::Work);
}

void LabScientist::OnUpdate() { figure_.Advance(world.time.Delta()); }

void LabScientist::OnDraw(DrawList& list) const { figure_.Draw(list, ToWorld(), kPenFigureOrder); }

}  // namespace dunmere
