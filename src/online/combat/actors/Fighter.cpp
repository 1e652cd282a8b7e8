/*
 * Runs a survivor in a fight, with the scene's differences read from his style. Equip copies stats
 * and gun from the record, at the start and whenever it is called again. Each hit goes through
 * TakeBlow, which tries cover, dodge and medkits in that order and calls Die when none has helped.
 * Only a fighter on the player's own record refreshes the top bar or reports his death to the
 * scene.
 */
#include "online/combat/actors/Fighter.h"

#include "data/rules/OnlineHelpers.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/combat/rules/Casualties.h"

namespace dunmere {

Fighter::Fighter(World& world, Arena& arena, KVMRJSON& kvmrjson, const OnlinePeople& person, const FighterStyle& style)
    : Combatant(world, arena,
                {.motion = style.motion,
                 .layer = style.layer,
                 .touches = style.touches,
                 .size = kSize,
                 .gravityScale = style.hasGravity ? 1.f : 0.f},
                style.order),
      peopleID(person.id),
      vitals(person),
      kvmrjson_(kvmrjson),
      style_(style),
      figure_(world.engine.atlases, arena.tables.peopleData[person.skin]) {
  tag = style.tag;
  // The id picks the depth: with 3 rows, id 7 stands in row 1, one Figure::kOrders above the base.
  // At least one row is assumed, since a modulo by 0 is undefined.
  order_ += static_cast<int>(Id() % static_cast<std::uint64_t>(std::max(style.rows, 1))) * Figure::kOrders;
  Equip();
}

void Fighter::Equip() {
  const OnlinePeople* person = kvmrjson_.FindSurvivor(peopleID);
  const OnlineGuns* gun = kvmrjson_.FindGunOf(peopleID);
  if (person) vitals.ReadStats(*person);
  if (!style_.hasSpec) vitals.spec = PeopleSpec::None;
  // Without a gun he has a broken pistol's ways, which are to punch.
  const GunSpecs& row = arena_.tables.gunsData[gun ? gun->gun : GunType::Makarov];
  // The figure is rebuilt only when the gun's type changes, and guntype_ starts empty, so the
  // first gun counts as a change. A new level alone reaches the weapon below and leaves the
  // animation running.
  if (person && gun && guntype_ != gun->gun) {
    guntype_ = gun->gun;
    const int pose = style_.poseOf ? style_.poseOf(row.type) : OnlineHelpers::GunLayer(row.type);
    figure_ = SurvivorFigure(world.engine.atlases, arena_.tables.peopleData[person->skin], row, pose);
    figure_.Advance(world.engine.decoration.Value());
  }
  weapon.Equip(row, gun ? gun->lvl : 0);
}

void Fighter::OnSpent(Item item) {
  if (item != Item::Fuel && IsPlayers()) arena_.loadRes();
}

bool Fighter::WalkTowards(Vec2 to) {
  StepTowards(to, style_.walkSpeed * world.time.Delta());
  // Exact comparison works here, because the last step lands on `to` itself.
  return Position() == to;
}

void Fighter::TakeBlow(float damageHit, Blow blow, std::string_view) {
  if (dead_ || arena_.isOver) return;
  // One draw decides both whether the cover is struck and whether he dodges.
  const float roll = Dice().Value();
  bool canDodge = blow != Blow::Blast || style_.dodgesBlasts;
  if (Cover* cover = blow == Blow::Hand ? nullptr : Shelter()) {
    // With a share of 0.3, a roll of 0.2 strikes the cover and one of 0.5 passes it. A blast that
    // strikes the cover goes on to wound him as well, and whatever gets past a cover can't be
    // dodged.
    if (roll < style_.coverShare) {
      cover->TakeHit(damageHit, Position().x);
      // Checked again, since the cover's own hit may have ended the fight or him.
      if (blow != Blow::Blast || dead_ || arena_.isOver) return;
    }
    canDodge = false;
  }
  if (canDodge && vitals.Dodges(roll)) return;

  using enum Vitals::Outcome;
  const Vitals::Outcome outcome =
      vitals.Wound(damageHit, kvmrjson_.*style_.medkits, kvmrjson_.day >= style_.firstDayOfRisk, Dice());

  figure_.Hit();
  if (!sound_.IsSounding()) PlaySound("survivor/hit");
  if (style_.bleeds) arena_.effects.Blood(Position(), !isLeft_);
  if (outcome == Rescued || outcome == RescuedForFree) arena_.effects.Rescue(Position());
  if (outcome == Rescued) OnSpent(Item::Medkits);
  if (outcome == Killed) Die();
}

void Fighter::Die() {
  // Marks him dead first, so that any further hit during the calls below returns at once.
  BecomeCorpse(style_.corpseSeconds);
  PlaySound("survivor/death");
  figure_.Die();
  // The record is changed before OnDeath and the scene's callbacks run, so they see it without
  // him. An empty result ends the matter without a report.
  const std::optional<OnlinePeople> lost = CountLoss(kvmrjson_, peopleID);
  OnDeath();
  if (!lost || !IsPlayers()) return;
  arena_.loadRes();
  arena_.survivorDied(*lost);
}

void Fighter::OnUpdate() {
  Live();
  weapon.ShowFlames();
}

void Fighter::OnDraw(DrawList& list) const { figure_.Draw(list, Place(), Order()); }

}  // namespace dunmere
