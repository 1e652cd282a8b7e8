#include "CarOutings.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "CityWalker.h"
#include "OnlineHands.h"
#include "RideDrivers.h"
#include "core/NumberText.h"
#include "online/battle/OnlineBattle.h"
#include "online/city/scene/OnlineCity.h"
#include "online/ride/OnlineRide.h"

namespace dunmere {
namespace {

/// The most of a squad that the battle takes.
constexpr int kMostInBattle = 5;
/// As for a raid, one survivor stays at home, so that a lost outing cannot end the run.
constexpr int kLeastSurvivorsToGo = 3;
/// Bullets and medkits that a battle squad takes for each fighter; what is left comes home.
constexpr int kBattleBulletsEach = 100;
constexpr int kBattleMedkitsEach = 2;
/// A battle squad runs once it has lost this many.
constexpr int kRunAtLosses = 1;
/// A city squad goes in only with bullets and medkits for each member.
constexpr int kCityBulletsEach = 40;
constexpr int kCityMedkitsEach = 2;
/// Rooms that a city squad clears before it leaves with what it found.
constexpr int kMostCityRooms = 7;
/// More than a room's fight or walk lasts.
constexpr float kLongestRoom = 240;
/// A ride the careful driver cannot finish in this long is given up for stuck.
constexpr float kLongestRide = 300;
constexpr float kLongestScene = 30;

bool HasCar(OnlineHands& run) { return run.Base().car > 0; }

/// The worth of each survivor's gun, in the record's order: nothing for a broken gun or none.
std::vector<float> Worths(OnlineHands& run) {
  std::vector<float> worths;
  for (const OnlinePeople& person : run.Base().ppl) worths.push_back(run.WorthOf(person));
  return worths;
}

int Armed(OnlineHands& run) {
  return static_cast<int>(std::ranges::count_if(Worths(run), [](float worth) { return worth > 0; }));
}

/// Waits for the result of an outing, and goes home from it, unless the base fell there.
void LeaveResult(OnlineHands& run) {
  if (!run.player().WaitUntil([&] { return run.player().Find("awardPanel") || run.HasFallen(); }, kLongestScene)) {
    throw PlayError("the outing showed no result");
  }
  if (run.HasFallen()) return;
  run.TryTap("AwardOK");
  run.ComeHome();
}

// The city.

bool WantsCity(OnlineHands& run) {
  const KVMRJSON& base = run.Base();
  const int squad = Armed(run) - 1;
  return HasCar(run) && base.city > 0 && base.fuel >= base.city && Count(base.ppl) >= kLeastSurvivorsToGo &&
         squad >= 2 && base.blts >= kCityBulletsEach * squad && base.meds >= kCityMedkitsEach * squad;
}

/// Puts the camera over a place of the building, so that the buttons there can be tapped.
void LookAt(OnlineHands& run, Vec2 at) {
  run.player().GetGame().CurrentScene().world.camera.position.x = at.x;
  run.player().GetGame().CurrentScene().world.camera.position.y = at.y;
  run.player().Frame();
}

bool GoToCity(OnlineHands& run, OutingTally& tally) {
  if (!run.TryTap("raidButton") || !run.TryTap("cityButton")) {
    run.TryTap("RaidClose");
    return false;
  }
  if (!run.Arrive([&] { return run.player().Find("attackButton") != nullptr; })) {
    throw PlayError("the city did not open");
  }
  const auto* city = dynamic_cast<const OnlineCity*>(&run.player().GetGame().CurrentScene());
  if (!city || !city->Trip()) throw PlayError("the city has no trip");
  const CityTrip& trip = *city->Trip();
  const int guns = Count(run.Base().guns);
  run.Do("tap attackButton");
  run.Do("tap AttackTakeAll");
  // Everybody armed goes but the keeper of the base.
  if (const std::optional<std::string> keeper = run.NthIn("check", run.player().Find("attackPanel"), run.Keeper())) {
    if (run.WorthOf(run.Base().ppl[run.Keeper()]) > 0) run.TryTap(*keeper);
  }
  if (!run.TryTap("AttackStart")) throw PlayError("the city squad did not go in");
  run.TryTap("speedButton");
  run.TryTap("speedButton");
  run.player().WaitUntil([&] { return trip.PeopleCount() > 0; }, kLongestScene);
  const int squad = trip.PeopleCount();
  std::set<const OnlineRoom*> seen;
  for (int rooms = 0; rooms < kMostCityRooms && trip.IsAttack(); ++rooms) {
    if (!run.player().WaitUntil([&] { return trip.IsReady() || !trip.IsAttack(); }, kLongestRoom)) {
      throw PlayError("a city room's fight did not end");
    }
    if (!trip.IsAttack()) break;
    const OnlineRoom& room = *trip.Current();
    seen.insert(&room);
    OnlineHands::Trace(
        "city room",
        fmt::format("{},{}{}: {} zombies and {} marauders met, {} of {} standing, {} medkits", room.cell.row,
                    room.cell.column, room.cell.isBasement ? " below" : "", room.Zombies().size(),
                    room.Marauders().size(), trip.PeopleCount(), squad, run.Base().meds));
    // What the room holds, and what the fallen marauders carried.
    for (int spot = 0; spot < OnlineRoom::kLootSpots; ++spot) {
      if (!room.HasLoot(spot)) continue;
      LookAt(run, room.LootAnchor(spot));
      run.TryTap("GetLoot");
    }
    for (const OnlineSurvCity* body : room.LootedBodies()) {
      LookAt(run, body->Position());
      run.TryTap("MarauderLoot");
    }
    // After a loss the others go home with what they found, and so they do once the medkits that bring a fallen
    // member back run short.
    if (trip.PeopleCount() < squad || run.Base().meds < kCityMedkitsEach * trip.PeopleCount()) break;
    const std::optional<CityMove> move = NextMove(trip, seen);
    if (!move) break;
    LookAt(run, room.Area().Centre());
    const char* button = *move == CityMove::UpStairs     ? "UpStairs"
                         : *move == CityMove::DownStairs ? "DownStairs"
                         : *move == CityMove::DoorLeft   ? "DoorLeft"
                                                         : "DoorRight";
    if (!run.TryTap(button)) break;
  }
  const bool isWin = trip.IsAttack() && trip.PeopleCount() > 0;
  if (trip.IsAttack()) {
    run.Do("tap GoHomeAsk");
    run.Do("tap GoHomeYes");
  }
  if (isWin) ++tally.won;
  if (run.player().Record()) tally.gunsFound += std::max(0, Count(run.Base().guns) - guns);
  LeaveResult(run);
  return true;
}

// The battle.

bool WantsBattle(OnlineHands& run) {
  const KVMRJSON& base = run.Base();
  const int squad = std::min(kMostInBattle, Armed(run) - 1);
  return HasCar(run) && base.btl == 1 && Count(base.ppl) >= kLeastSurvivorsToGo && squad >= 2 &&
         base.blts >= kBattleBulletsEach * squad / 2 && base.meds >= squad;
}

const OnlineBattle& BattleOf(OnlineHands& run) {
  const auto* battle = dynamic_cast<const OnlineBattle*>(&run.player().GetGame().CurrentScene());
  if (!battle) throw PlayError("this is not the battle");
  return *battle;
}

/// The marker of the first free cover that is no fuel drum, or of the first free one; the markers shown are those
/// of the free covers, in their order.
std::optional<std::string> SafeCover(const BattleLines& lines) {
  std::optional<int> chosen;
  for (int id = 0; id < Count(lines.Fences()); ++id) {
    if (!lines.IsFree(id)) continue;
    if (!chosen) chosen = id;
    if (!lines.Fences()[id]->isBoom) {
      chosen = id;
      break;
    }
  }
  if (!chosen) return std::nullopt;
  int shown = 0;
  for (int id = 0; id < *chosen; ++id) shown += lines.IsFree(id);
  return fmt::format("fenceSelector#{}", shown);
}

bool GoBattle(OnlineHands& run, OutingTally& tally) {
  KVMRJSON& base = run.Base();
  const std::vector<int> squad = ChooseSquad(Worths(run), kMostInBattle);
  if (!run.TryTap("carmodesButton") || !run.TryTap("battleButton")) {
    run.TryTap("CloseCarModes");
    return false;
  }
  run.Do("tap OpenBattleProps");
  const int count = Count(squad);
  run.Do(fmt::format("slide battleBulletsSlider {}", std::min(base.blts, kBattleBulletsEach * count)));
  run.Do(fmt::format("slide battleMedsSlider {}", std::min(base.meds, kBattleMedkitsEach * count)));
  run.Do("tap CloseBattleProps");
  run.Do("tap OpenBattlePeople");
  for (const int person : squad) {
    const std::optional<std::string> row = run.NthIn("check", run.player().Find("battlePeoplePanel"), person);
    if (!row || !run.TryTap(*row)) throw PlayError("a survivor could not be chosen for the battle");
  }
  run.Do("tap CloseBattlePeople");
  const int guns = Count(base.guns);
  run.Do("tap GotoBattle");
  if (!run.Arrive([&] { return run.player().Find("oppoPanel") != nullptr; })) {
    throw PlayError("the battle's opponents did not come");
  }
  std::vector<int> fighters;
  for (const Opponent& opponent : BattleOf(run).Opponents()) fighters.push_back(Count(opponent.kvmrjson.ppl));
  run.Do(fmt::format("tap ChooseOpponent#{}", ChooseOpponent(fighters)));
  // Each behind a cover of his own, in the squad's order.
  for (int slot = 0; slot < count; ++slot) {
    const std::optional<std::string> cover = SafeCover(BattleOf(run).Lines());
    if (!cover) break;
    run.Do("tap " + *cover);
    run.Do(fmt::format("tap selectorButtons#{}", slot));
  }
  run.player().Wait(5);
  run.Do("tap readyButton");
  if (!run.player().WaitUntil([&] { return run.player().Find("runawayButton") && run.IsEnabled("runawayButton"); },
                              kLongestScene)) {
    throw PlayError("the battle did not start");
  }
  // All stand up to fire, and keep standing.
  for (int tries = 0; tries < kMostInBattle && run.player().Find("attackButton"); ++tries) run.TryTap("attackButton");
  bool isRunning = false;
  const bool ended = run.player().WaitUntil(
      [&] {
        if (run.player().Find("awardPanel") || run.HasFallen()) return true;
        int standing = 0;
        for (const BattleLines::Member& member : BattleOf(run).Lines().Squad()) {
          standing += member.fighter && !member.fighter->IsDead();
        }
        if (!isRunning && count - standing >= kRunAtLosses && run.TryTap("runawayButton")) {
          isRunning = run.TryTap("RunawayYes");
        }
        return false;
      },
      kLongestWave);
  if (!ended) throw PlayError("the battle did not end");
  if (isRunning) {
    ++tally.ran;
  } else if (ParseInt(run.Do("count Enemy")) == 0) {
    ++tally.won;
  }
  if (run.player().Record()) tally.gunsFound += std::max(0, Count(run.Base().guns) - guns);
  LeaveResult(run);
  return true;
}

// The ride.

bool WantsRide(OnlineHands& run) {
  // The driver is lost with the car: nobody drives out who is the last at home.
  return HasCar(run) && Count(run.Base().ppl) >= 2 && ChooseRoad(run.Base().rds, run.Base().fuel).has_value();
}

/// Holds down and lets go of the keys that the ride is driven with, as the pedals change.
void Press(OnlineHands& run, const RidePedals& held, const RidePedals& last) {
  std::vector<InputEvent> events;
  const auto key = [&](bool now, bool before, Key which) {
    if (now != before)
      events.push_back({.kind = now ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = which});
  };
  key(held.accelerate, last.accelerate, Key::Right);
  key(held.decelerate, last.decelerate, Key::Left);
  key(held.tiltLeft, last.tiltLeft, Key::Up);
  key(held.tiltRight, last.tiltRight, Key::Down);
  run.player().Frame(events);
}

bool GoRide(OnlineHands& run, OutingTally& tally) {
  const std::optional<int> road = ChooseRoad(run.Base().rds, run.Base().fuel);
  if (!road || !run.TryTap("carmodesButton") || !run.TryTap("rideButton")) {
    run.TryTap("CloseCarModes");
    return false;
  }
  const int guns = Count(run.Base().guns);
  run.Do(fmt::format("tap ridesButtons#{}", *road));
  if (!run.Arrive([&] { return run.player().Find("accButton") != nullptr; })) {
    throw PlayError("the ride did not start");
  }
  const auto* ride = dynamic_cast<const OnlineRide*>(&run.player().GetGame().CurrentScene());
  if (!ride || !ride->Car()) throw PlayError("the ride has no car");
  const CarController& car = *ride->Car();
  const World& world = run.player().GetGame().CurrentScene().world;
  Careful driver;
  RidePedals last;
  const float end = world.time.Now() + kLongestRide;
  while (!run.player().Find("awardPanel") && !run.HasFallen() && world.time.Now() < end) {
    RidePedals held = car.IsDead() || car.HasFinished() ? RidePedals{} : driver.Drive(car, world);
    // The engine starts on a press: let go once it has, as a finger would.
    if (!car.IsStarted() && last.accelerate) held.accelerate = false;
    Press(run, held, last);
    last = held;
  }
  Press(run, {}, last);
  if (!run.player().Find("awardPanel") && !run.HasFallen()) throw PlayError("the careful driver got stuck");
  if (!car.IsDead()) ++tally.won;
  if (run.player().Record()) tally.gunsFound += std::max(0, Count(run.Base().guns) - guns);
  LeaveResult(run);
  return true;
}

}  // namespace

std::vector<Outing> CarOutings() {
  return {{"city", WantsCity, GoToCity}, {"battle", WantsBattle, GoBattle}, {"ride", WantsRide, GoRide}};
}

std::optional<int> ChooseRoad(const std::vector<int>& prices, int fuel) {
  std::optional<int> chosen;
  for (int road = 0; road < Count(prices); ++road) {
    if (prices[road] > 0 && prices[road] <= fuel && (!chosen || prices[road] > prices[*chosen])) chosen = road;
  }
  return chosen;
}

int ChooseOpponent(const std::vector<int>& fighters) {
  return static_cast<int>(std::ranges::min_element(fighters) - fighters.begin());
}

std::vector<int> ChooseSquad(const std::vector<float>& worths, int most) {
  std::vector<int> squad(worths.size());
  std::iota(squad.begin(), squad.end(), 0);
  std::ranges::stable_sort(squad, std::greater{}, [&](int person) { return worths[person]; });
  if (!squad.empty()) squad.pop_back();
  // Nobody goes out with a broken gun or none.
  std::erase_if(squad, [&](int person) { return worths[person] <= 0; });
  if (Count(squad) > most) squad.resize(most);
  return squad;
}

}  // namespace dunmere
