#include "online/raid/lab/OnlineLab.h"

#include "online/combat/Layers.h"
#include "online/raid/lab/LabRules.h"

namespace dunmere {
namespace {

/// Where the view's right edge goes after the fight: the whole building again.
constexpr float kLabViewRight = 9;
constexpr RaidTarget kLab{.kind = RaidHouseKind::Military};

}  // namespace

OnlineLab::OnlineLab(Carrier& carrier)
    : SceneSkeleton(carrier, {.savesOnQuit = [this] { return SavesOnQuit(context); }}) {
  assault_.alignView = [this](float right) { ground_.swipe.AlignRight(right); };
  // Running away before the assault, or after it, is the way home.
  assault_.showMap = [this] { ground_.GoHome(); };
  attackEnd_.showMap = [this] { ground_.swipe.AlignRight(kLabViewRight); };
  // The building stays in view.
  attackEnd_.leaveHouse = [](House&) {};
  attackEnd_.takeLoot = [this](const AttackOutcome& outcome) { return TakeLabLoot(outcome); };
  ground_.frame.Start([this] { PrepareLab(); },
                      [this] {
                        ground_.PlayMusic();
                        assault_.ShowHouse(kLab);
                      });
}

void OnlineLab::PrepareLab() {
  KVMRJSON& base = context.kvmrjson;
  base.gl3 = LabRules::RegrowGuards(base.gl3, context.random);
  House& lab = ground_.houses.Add(LabRules::PlanLab(base.gl3, context.random));
  scientist_ = world.Spawn<LabScientist>(lab, context.tables.peopleData);
}

Settlement OnlineLab::TakeLabLoot(const AttackOutcome& outcome) {
  KVMRJSON& base = context.kvmrjson;
  LabRules::SettleGuards(base, outcome.isWin, outcome.standing);
  if (!outcome.isWin) return {};
  return LabRules::TakeLabLoot(base, outcome.totalEnemies, context.random);
}

void OnlineLab::OnUpdate() {
  assault_.Update();
  // She stops shaking only when the last guard is down, not when a lost game clears the record.
  if (LabScientist* scientist = scientist_.Get()) scientist->SetScary(!world.FindByTag(kEnemyTag).empty());
}

}  // namespace dunmere
