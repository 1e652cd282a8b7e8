#include "online/raid/result/AttackEnd.h"

#include "online/combat/Layers.h"
#include "online/items/GunText.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/fighters/OnlineZombieRaid.h"
#include "online/raid/lab/LabRules.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
AttackEnd::AttackEnd(RaidContext& raid, ItemPopups& popups)
    : raid_(raid), popups_(popups), awardPanel_(raid.scene.canvas, raid.scene.tables, &popups) {
  raid.arena.survivorDied = [this](const OnlinePeople& person) { losses_.lostPeople.push_back(person); };
  raid.arena.zombieLost = [this](const OnlineZZ& zombie) { losses_.lostZombies.push_back(zombie); };
}

void AttackEnd::Begin(const RaidTarget& target, int totalEnemies) {
  const KVMRJSON& base = raid_.scene.kvmrjson;
  current_ = target;
  totalEnemies_ = totalEnemies;
  losses_ = OutingLosses::Begin(base);
  hasLucky_ = false;
}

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
  raid_.arena.isOver = true;
  return hasLucky;
}

void AttackEnd::LeaveHouse() {
  House* house = raid_.houses.Find(current_);
  if (house != nullptr && !raid_.isLab) house->SetActive(false);
  raid_.skeleton.speed.DefaultSpeed();
  showMap();
}

void AttackEnd::End(bool isWin) {
  const int standing = Count(raid_.arena.world.FindByTag(kEnemyTag));
  hasLucky_ = CallOffAttackers() || hasLucky_;
  LeaveHouse();
  disableEvent(current_);

  KVMRJSON& base = raid_.scene.kvmrjson;
  const Tables& tables = raid_.scene.tables;
  awardPanel_.Clear();
  awardPanel_.Add(CountLosses(base, losses_, DeadGuns::ToStorageWhileAnyLives));
  if (raid_.isLab) {
    LabRules::SettleGuards(base, isWin, standing);
    if (isWin) awardPanel_.Add(LabRules::TakeLabLoot(base, totalEnemies_, raid_.scene.random));
  } else if (isWin) {
    const HousePlan* plan = raid_.houses.PlanOf(current_);
    const Opponent* opponent = raid_.houses.OpponentOf(current_);
    // A made-up base earns no rating, as in the offline game.
    const bool earnsNoRating = raid_.scene.offlineMode || opponent == nullptr || opponent->IsGenerated();
    const Loot loot =
        TakeLoot(base,
                 {.kind = current_.kind,
                  .isBase = current_.isOnline,
                  .opponent = opponent ? &opponent->kvmrjson : nullptr,
                  .awardgunIndex = awardgunPanel_.awardgunIndex,
                  .totalEnemies = totalEnemies_,
                  .hasLucky = hasLucky_,
                  .offlineMode = earnsNoRating,
                  .locked = plan && current_.kind == RaidHouseKind::People ? plan->locked : std::vector<LockedPlan>{}},
                 tables, raid_.scene.random);
    raid_.myData.sc += loot.rating;
    awardPanel_.Add(loot.found);
  }
  raid_.loadRes();
  raid_.scene.SaveDataOffline();
  raid_.scene.engine.audio.PlayOneShot(isWin ? "ui/reward" : "ui/warning");
  awardPanel_.Open();
  GameOverCheck();
}

void AttackEnd::GameOverCheck() {
  // Also after a win: pen zombies can take a base that the last survivor died at.
  if (!raid_.scene.kvmrjson.ppl.empty()) return;
  raid_.skeleton.gameOver.EveryoneDied();
}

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
    rows.Add(Row(Button("check",
                        Row(TickBox(isOn), Image(tables.gunsData[gun.gun].icon, 150, 66).Named("icon"),
                            Label("count", GunLine(gun)).Bold().OneLine().Grow()),
                        [this, index] { awardgunIndex = index; })
                     .Paper()
                     .Grow(),
                 IconButton("GunInfo", "ui/info", [this, gun] { end_.popups_.GunInfoOpen(gun); })));
  }
  return Dialog("awardguntitle", {}, Caption("awardguntext").Centred(),
                Scroll("awardgunContent", Column(std::move(rows)).Gap(8)).Height(560),
                ButtonRow(Button("CloseAwardGun", "awardguntake", [this] { end_.CloseAwardGun(); }).Primary()))
      .Width(1100);
}

}  // namespace dunmere
