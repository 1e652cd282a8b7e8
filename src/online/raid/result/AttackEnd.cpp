/*
 * Closes an attack: calls the attackers home, puts the house out of view, and turns losses and
 * finds into the lines of one settlement. Begin takes the starting state, the arena's callbacks
 * then gather the dead, and End leads to Settle through the hook set in the constructor. A won
 * base goes through OpenAwardGun first, and the chosen index waits in the panel until RaidLoot
 * reads it. Begin has to run before any loss is reported, since it replaces losses_ and current_.
 */
#include "online/raid/result/AttackEnd.h"

#include "online/combat/Layers.h"
#include "online/items/GunText.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/fighters/OnlineZombieRaid.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
// The three callbacks capture this, so the object has to stay at its address for as long as the
// raid may call them.
AttackEnd::AttackEnd(RaidContext& raid) : raid_(raid) {
  raid.frame.settle = [this](bool isWin) { return Settle(isWin); };
  raid.arena.survivorDied = [this](const OnlinePeople& person) { losses_.lostPeople.push_back(person); };
  raid.arena.zombieLost = [this](const OnlineZZ& zombie) { losses_.lostZombies.push_back(zombie); };
}

void AttackEnd::Begin(const RaidTarget& target, int totalEnemies) {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  current_ = target;
  totalEnemies_ = totalEnemies;
  losses_ = OutingLosses::Begin(base);
  hasLucky_ = false;
  raid_.frame.end.Begin();
}

// A zombie's health is taken from the fighter, passed through HealWounds and left in its record
// entry. One whose entry is not found is just removed.
bool AttackEnd::CallOffAttackers() {
  bool hasLucky = false;
  KVMRJSON& base = raid_.scene.kvmrjson;
  for (Object* attacker : raid_.arena.world.FindByTag(kSurvTag)) {
    if (auto* zombie = dynamic_cast<OnlineZombieRaid*>(attacker)) {
      if (OnlineZZ* entry = base.FindZombie(zombie->zombieID)) zombie->zhealth = HealWounds(*entry, zombie->zhealth);
    } else if (auto* survivor = dynamic_cast<OnlineSurvRaid*>(attacker)) {
      hasLucky = hasLucky || survivor->vitals.spec == PeopleSpec::Lucky;
    }
    attacker->Destroy();
  }
  // Nobody is hurt any more while the bodies are cleared away.
  raid_.frame.MarkOver();
  return hasLucky;
}

void AttackEnd::LeaveHouse() {
  House* house = raid_.houses.Find(current_);
  if (house != nullptr) leaveHouse(*house);
  raid_.skeleton.speed.DefaultSpeed();
  showMap();
}

// The standing defenders are counted first, while the house is still in place.
Settlement AttackEnd::Settle(bool isWin) {
  const int standing = Count(raid_.arena.world.FindByTag(kEnemyTag));
  hasLucky_ = CallOffAttackers() || hasLucky_;
  LeaveHouse();
  disableEvent(current_);

  KVMRJSON& base = raid_.scene.kvmrjson;
  Settlement lines = CountLosses(base, losses_, DeadGuns::ToStorageWhileAnyLives);
  // Runs for a lost attack too, with isWin false: RaidLoot then gives nothing back, while a
  // scene's own hook decides for itself. Its lines follow those of the losses.
  const Settlement found =
      takeLoot({.isWin = isWin, .totalEnemies = totalEnemies_, .standing = standing, .hasLucky = hasLucky_});
  lines.insert(lines.end(), found.begin(), found.end());
  return lines;
}

Settlement AttackEnd::RaidLoot(const AttackOutcome& outcome) {
  if (!outcome.isWin) return {};
  const HousePlan* plan = raid_.houses.PlanOf(current_);
  const Opponent* opponent = raid_.houses.OpponentOf(current_);
  // A made-up base earns no rating, as in the offline game.
  const bool earnsNoRating = raid_.scene.offlineMode || opponent == nullptr || opponent->IsGenerated();
  // The draw's offlineMode means "no rating", so it is also true online when there is no opponent
  // or a generated one. Locked survivors are handed over just for a People house that has a plan.
  Loot loot =
      TakeLoot(raid_.scene.kvmrjson,
               {.kind = current_.kind,
                .isBase = current_.isOnline,
                .opponent = opponent ? &opponent->kvmrjson : nullptr,
                .awardgunIndex = awardgunPanel_.awardgunIndex,
                .totalEnemies = outcome.totalEnemies,
                .hasLucky = outcome.hasLucky,
                .offlineMode = earnsNoRating,
                .locked = plan && current_.kind == RaidHouseKind::People ? plan->locked : std::vector<LockedPlan>{}},
               raid_.scene.tables, raid_.scene.random);
  raid_.myData.sc += loot.rating;
  return std::move(loot.found);
}

// With a single gun there is nothing to pick, so index 0 stands and the attack ends at once. With
// none, TakeLoot's range check turns index 0 down.
void AttackEnd::OpenAwardGun() {
  const Opponent* opponent = raid_.houses.OpponentOf(current_);
  awardgunPanel_.guns = opponent ? opponent->kvmrjson.guns : std::vector<OnlineGuns>{};
  awardgunPanel_.awardgunIndex = 0;
  if (Count(awardgunPanel_.guns) < 2) return End(true);
  hasLucky_ = false;
  CallOffAttackers();
  raid_.skeleton.speed.DefaultSpeed();
  showMap();
  awardgunPanel_.Open();
}

void AttackEnd::CloseAwardGun() {
  awardgunPanel_.Close();
  End(true);
}

Nodes AttackEnd::AwardGunPanel::Layout() {
  const Tables& tables = end_.raid_.scene.tables;
  Nodes rows;
  for (int index = 0; index < Count(guns); ++index) {
    const OnlineGuns& gun = guns[index];
    const bool isOn = index == awardgunIndex;
    // A click stores the row's index, so one box is ticked at a time. The info button holds its
    // own copy of the gun.
    rows.Add(Row(Button("check",
                        Row(TickBox(isOn), Image(tables.gunsData[gun.gun].icon, 150, 66).Named("icon"),
                            Label("count", GunLine(gun)).Bold().OneLine().Grow()),
                        [this, index] { awardgunIndex = index; })
                     .Paper()
                     .Grow(),
                 IconButton("GunInfo", "ui/info", [this, gun] { end_.raid_.frame.popups.GunInfoOpen(gun); })));
  }
  return Dialog("awardguntitle", {}, Caption("awardguntext").Centred(),
                Scroll("awardgunContent", Column(std::move(rows)).Gap(8)).Height(560),
                ButtonRow(Button("CloseAwardGun", "awardguntake", [this] { end_.CloseAwardGun(); }).Primary()))
      .Width(1100);
}

}  // namespace dunmere
