/*
 * Wires the quest and reward panels to the base's buttons and passes the turn of the night on to
 * them. The panels do their own work; this code gives each button its open action and, where there
 * is something to count, a badge that is asked for its number whenever the buttons are laid out.
 */
#include "online/home/goals/Goals.h"

#include "online/combat/effects/EffectStyles.h"
#include "online/economy/rewards/RewardRules.h"
#include "online/home/goals/Scientist.h"

namespace dunmere {

Goals::Goals(HomeContext& home, ItemPopups& popups, const ui::Action& refreshPens)
    : home_(home),
      loot_(home.scene),
      daily_(home.scene, loot_),
      tasks_(home.scene, loot_),
      lottery_(home.scene, popups),
      wanted_(home.scene, popups, refreshPens),
      looter_(home.scene),
      global_(home.scene, [this] { ShowLaboratory(); }, refreshPens) {
  // Spawned whether or not the laboratory exists; she checks the house herself and stays unseen
  // until then.
  home.world.Spawn<Scientist>(home.house, home.scene.tables.peopleData);
  // The badge callbacks capture this reference, so they count from the present record and not from
  // a copy made here.
  const KVMRJSON& base = home.scene.kvmrjson;
  home.buttons.Connect("dailyButton", {.open = [this] { daily_.OpenDaily(); },
                                       .badge = [this] { return daily_.IsDue() ? 1 : 0; },
                                       .badgeName = "dailyCounter"});
  home.buttons.Connect("tasksButton", {.open = [this] { tasks_.OpenTasks(); },
                                       .badge = [&base] { return RewardRules::CheckTasks(base); },
                                       .badgeName = "tasksCounter",
                                       .counterName = "tasksCount"});
  home.buttons.Connect("lotteryButton", {.open = [this] { lottery_.OpenLottery(); },
                                         .badge = [&base] { return LotteryRules::CheckTickets(base); },
                                         .badgeName = "tickets",
                                         .counterName = "ticketsCounter"});
  home.buttons.Connect("wantedButton", {.open = [this] { wanted_.OpenWanted(); }});
  home.buttons.Connect("globalButton", {.open = [this] { global_.OpenGlobal(); }});
}

void Goals::NightBegins() {
  looter_.SetNight(true);
  RewardRules::CheckDaily(home_.scene.kvmrjson, home_.scene.clock.Now());
}

void Goals::ShowLaboratory() {
  // The house must take in the record again, because Scientist goes by what the house reports.
  home_.house.Load(home_.scene.kvmrjson);
  constexpr int kDustPuffs = 12;
  auto& dust = home_.world.Spawn<ParticleSystem>(StyleOf(Effect::Dust));
  const Rect room = RoomArea(kLaboratoryRoom);
  // Five bursts of 12 puffs along the room's lower edge: in a room from x = 0 to 10 they rise at
  // 1, 3, 5, 7 and 9.
  for (const float share : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    dust.EmitAt(kDustPuffs, {Lerp(room.min.x, room.max.x, share), room.min.y});
  }
}

}  // namespace dunmere
