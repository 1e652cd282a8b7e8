/*
 * Runs a survivor whom the player can pick up and put down. Pressing and releasing both ask drag_
 * first, and sound, figure and shadow change only when it agrees. Each update runs the base
 * fighter, then the drag, then the gun's targeting while a fight is on.
 */
#include "online/home/actors/OnlineSurv.h"

#include "online/combat/DrawOrder.h"
#include "online/combat/effects/CombatEffects.h"

namespace dunmere {
namespace {

constexpr float kRadarMargin = 0.5f;

}  // namespace

OnlineSurv::OnlineSurv(World& world, Arena& arena, const OnlinePeople& person, const FighterStyle& style)
    : Fighter(world, arena, arena.kvmrjson, person, style) {}

void OnlineSurv::StartFight() {
  Equip();
  isFight_ = true;
}

void OnlineSurv::OnUpdate() {
  Fighter::OnUpdate();
  drag_.Update();
  if (isFight_) weapon.NewTargeting();
}

void OnlineSurv::OnDeath() {
  if (OnlineGuns* gun = kvmrjson_.FindGunOf(peopleID)) gun->own.clear();
  tag = {};
  // The tag is cleared just above so that this search no longer finds him; an empty result then
  // means that he was the last.
  if (world.FindByTag(kSurvTag).empty()) arena_.isOver = true;
}

void OnlineSurv::OnContactBegin(Object&) {
  if (!drag_.isMoveMode && !landsAloud) return;
  PlaySound("survivor/land");
  arena_.effects.Microdust(Foot());
}

bool OnlineSurv::OnPress() {
  if (!drag_.Take()) return false;
  PlaySound("survivor/take");
  figure_.Take();
  figure_.Show(FigurePart::Shadow, false);
  return true;
}

void OnlineSurv::OnRelease() {
  if (!drag_.Drop()) return;
  PlaySound("survivor/drop");
  figure_.Drop();
  figure_.Show(FigurePart::Shadow, true);
}

void OnlineSurv::OnDraw(DrawList& list) const {
  // From his centre, where the reach is measured.
  drag_.DrawRadar(list, Position(), weapon.stats.distance + kRadarMargin, isLeft_);
  figure_.Draw(list, Place(), drag_.IsHeld() ? kDraggedOrder : Order());
}

}  // namespace dunmere
