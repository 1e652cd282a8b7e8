#include "Balance.h"

#include <fmt/core.h>

#include "OnlineHands.h"
#include "core/NumberText.h"
#include "data/records/RecordJson.h"

namespace dunmere {
namespace {

/// The counters whose change an outing is told by.
constexpr Item kCounted[] = {Item::Bullets, Item::Food,    Item::Water, Item::Wood,   Item::Stone,
                             Item::Metal,   Item::Medkits, Item::Fuel,  Item::Details};

/// Takes the outing when it wants to go, and counts what it changed at the base. False if it did not go.
bool TakeOuting(OnlineHands& run, const Outing& outing, OutingTally& tally) {
  if (!outing.isWanted(run)) return false;
  OnlineHands::Trace(outing.name, "sets out");
  std::map<Item, int> before;
  for (const Item item : kCounted) before[item] = *run.Base().Counter(item);
  const int people = Count(run.Base().ppl);
  const int guns = Count(run.Base().guns);
  if (!outing.go(run, tally)) return false;
  ++tally.went;
  if (!run.player().Record()) return true;
  KVMRJSON& base = run.Base();
  tally.fallen += std::max(0, people - Count(base.ppl));
  if (run.HasFallen()) return true;
  for (const Item item : kCounted) tally.gained[item] += *base.Counter(item) - before[item];
  OnlineHands::Trace(outing.name,
                     fmt::format("{} survivors, {} guns after it", base.ppl.size(), Count(base.guns) - guns));
  return true;
}

/// From tonight on the base has a car, with what building one gives at once, and the fuel of a first outing.
void GiveCar(OnlineHands& run, int fuel) {
  const KVMRJSON& base = run.Base();
  run.Do(fmt::format(R"(set {{"car":1,"btl":1,"rdtm":{},"fuel":{}}})", base.rdtm + 6, base.fuel + fuel));
}

RunResult PlayDays(OnlineHands& run, const Plan& plan, int lastDay) {
  const Strategy strategy = plan.strategy;
  RunResult result;
  run.Enter();
  while (true) {
    const int day = run.Base().day;
    // The night that follows: a second chance gives back an earlier one.
    int night = day;
    if (!run.LetDayRun()) {
      // A clover from the ruins gives the base back as it was that night; a sensible player takes it.
      if (strategy != Strategy::Active || !run.TakeSecondChance()) {
        result.fell = true;
        return result;
      }
      ++result.secondChances;
      night = run.Base().day;
    } else {
      result.daysSurvived = std::max(result.daysSurvived, day);
    }
    if (std::getenv("BALANCE_TRACE")) {
      const KVMRJSON& base = run.Base();
      fmt::print(stderr,
                 "day {} won: ppl {} rms {} tls {} wood {} stn {} mtl {} dtl {} fuel {} rdtm {} raids {}/{} blts {} "
                 "food {} wtr {} meds {} kill {} fncs {} frames {}\n",
                 night, base.ppl.size(), base.rms, base.tls, base.wood, base.stn, base.mtl, base.dtl, base.fuel,
                 base.rdtm, result.raidsWon, result.raids, base.blts, base.food, base.wtr, base.meds, base.kill,
                 base.fncs.size(), run.player().GetGame().engine.time.Frame());
    }
    if (strategy == Strategy::FirstDay || night >= lastDay) return result;
    run.ClearNight();
    if (strategy == Strategy::Active) {
      if (plan.carFromDay > 0 && night >= plan.carFromDay && run.Base().car <= 0) GiveCar(run, plan.carFuel);
      run.Muster();
      // Every raid brings loot and experience home, so the player goes whenever it can do so safely.
      if (run.CanRaidSafely() && run.Raid(result)) {
        if (run.HasFallen()) {
          result.fell = true;
          return result;
        }
        // The ruins may have given guns.
        run.Muster();
      }
      for (const Outing& outing : plan.outings) {
        if (!TakeOuting(run, outing, result.outings[outing.name])) continue;
        if (run.HasFallen()) {
          if (!run.TakeSecondChance()) {
            result.fell = true;
            return result;
          }
          ++result.secondChances;
        }
        run.Muster();
      }
      run.Repair();
      run.Trade();
      run.Build();
    }
    run.NextDay();
  }
}

}  // namespace

RunResult PlayRun(Strategy strategy, std::uint64_t seed, const std::filesystem::path& dataFolder, int lastDay) {
  return PlayRun(Plan{.strategy = strategy}, seed, dataFolder, lastDay);
}

RunResult PlayRun(const Plan& plan, std::uint64_t seed, const std::filesystem::path& dataFolder, int lastDay) {
  OnlineHands run(seed, dataFolder);
  return PlayDays(run, plan, lastDay);
}

LabResult StormLab(std::uint64_t seed, const std::filesystem::path& dataFolder, int guards) {
  OnlineHands run(seed, dataFolder);
  // Four seasoned survivors with good guns, plenty of bullets and medkits: a squad that has prepared for the lab.
  run.Do(fmt::format(
      R"(base {{"isd":false,"day":20,"rms":4,"gle":2,"gl3":{},"raid":true,"rdtm":10,"blts":3000,)"
      R"("meds":30,"ppl":[)"
      R"({{"name":"Riley","skin":3,"id":"riley000","st":8,"hp":8,"lv":8,"lvl":25,"exp":"2000.00"}},)"
      R"({{"name":"Mara","skin":10,"id":"mara0000","st":8,"hp":8,"lv":8,"lvl":25,"exp":"2000.00"}},)"
      R"({{"name":"Otis","skin":17,"id":"otis0000","st":8,"hp":8,"lv":8,"lvl":25,"exp":"2000.00"}},)"
      R"({{"name":"Vera","skin":31,"id":"vera0000","st":8,"hp":8,"lv":8,"lvl":25,"exp":"2000.00"}}],)"
      R"("guns":[{{"gun":0,"own":"riley000","hp":100,"lvl":3}},{{"gun":2,"own":"mara0000","hp":100,"lvl":3}},)"
      R"({{"gun":6,"own":"otis0000","hp":100,"lvl":3}},{{"gun":11,"own":"vera0000","hp":100,"lvl":3}}]}})",
      guards));
  run.Do("enter OfflineHome");
  run.Do("until globalButton 10");
  run.Do("tap globalButton");
  run.Do("tap GlobalSaveScientist");
  run.Do("until attackButton 20");
  run.Do("tap attackButton");
  run.Do("tap AttackTakeAll");
  run.Do("tap AttackStart");
  run.TryTap("speedButton");
  run.TryTap("speedButton");
  if (!run.player().WaitUntil([&] { return run.player().Find("awardPanel") != nullptr; }, kLongestWave)) {
    throw PlayError("the storm of the lab did not end");
  }
  // A squad wiped out ends the run, which clears the episode too: only the guards left standing tell.
  const bool won = ParseInt(run.Do("count Enemy")) == 0;
  return {.won = won, .survivorsLeft = won ? Count(run.Base().ppl) : 0};
}

}  // namespace dunmere
