/*
 * Carries a target with the pointer between Take and Drop. While held the owner is kinematic and
 * free to move sideways; dropped, it is dynamic again, and its x is frozen after a delay.
 */
#include "online/combat/actors/Dragging.h"

#include "engine/draw/DrawList.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/house/HouseLayout.h"

namespace dunmere {
namespace {

constexpr int kSettleFrames = 60;
constexpr Color kRadarColor = Color::Hex(0xffd97a);

}  // namespace

Dragging::Dragging(Target& owner) : owner_(owner), radar_(owner.world.engine.atlases.Get("effects/range")) {}

bool Dragging::Take() {
  if (!isMoveMode || owner_.IsDead()) return false;
  dragging_ = true;
  // A drop may have left its routine waiting, which would freeze x in the middle of this drag.
  settling_.Stop();
  owner_.body_.SetMotion(Motion::Kinematic);
  owner_.body_.freezeX = false;
  return true;
}

bool Dragging::Drop() {
  // Clears the flag and tests it in one go, so a second Drop does nothing and returns false.
  if (!std::exchange(dragging_, false)) return false;
  owner_.body_.SetMotion(Motion::Dynamic);
  Settle();
  return true;
}

void Dragging::Update() {
  if (!dragging_) return;
  const Rect& area = owner_.arena_.dragArea;
  const Vec2 pointer = owner_.world.PointerPosition();
  owner_.SetPosition({std::clamp(pointer.x, area.min.x * kPlaceLeftMargin, area.max.x * kPlaceRightMargin),
                      std::clamp(pointer.y, area.min.y, area.max.y)});
  owner_.StepOutOfFloor();
}

void Dragging::Settle() {
  owner_.StepOutOfFloor();
  settling_ = owner_.Run(RBlockX());
}

Routine Dragging::RBlockX() {
  // These frames leave the physics time to push overlapping neighbours apart before x is locked.
  co_await Frames(kSettleFrames);
  owner_.body_.freezeX = true;
}

void Dragging::DrawRadar(DrawList& list, Vec2 firePoint, float reach, bool isLeft) const {
  if (!dragging_) return;
  list.Add(radar_, Transform::At(firePoint, 0, {isLeft ? reach : -reach, reach}), kRadarColor, kDraggedOrder - 1);
}

}  // namespace dunmere
