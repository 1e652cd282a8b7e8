#include "Balance.h"

#include <fmt/core.h>

#include "Playtest.h"
#include "core/NumberText.h"
#include "data/records/RecordJson.h"

namespace dunmere {
namespace {

/// Far longer than any wave lasts at the top speed.
constexpr float kLongestWave = 900;
constexpr float kLongestNightFall = 30;
constexpr int kMostPanelsAtDusk = 12;
constexpr int kMostFences = 12;
constexpr int kMostHouses = 8;
/// A ruin held by more than this for each survivor is left alone.
constexpr int kMostDefendersPerFighter = 3;
constexpr int kMostBatches = 6;
constexpr int kBulletsPerSurvivor = 120;
constexpr int kRoomsWanted = 3;
constexpr int kFencesWanted = 4;
/// The active player raids every other night, from the second.
constexpr int kRaidEvery = 2;

/// A base and the hands that play it, with the few moves every strategy shares.
class Run {
 public:
  Run(std::uint64_t seed, const std::filesystem::path& dataFolder)
      : playtest_(PlaytestOptions{.dataFolder = dataFolder, .seed = seed}) {}

  Player& player() { return playtest_.player; }

  std::string Do(std::string_view command) {
    const Result<std::string> answer = playtest_.Run(command);
    if (!answer) throw PlayError(fmt::format("{}: {}", command, answer.error()));
    return *answer;
  }

  KVMRJSON& Base() {
    KVMRJSON* base = player().Record();
    if (!base) throw PlayError("the scene has no record");
    return *base;
  }

  static bool Trace(std::string_view name, std::string_view why) {
    if (std::getenv("BALANCE_TRACE")) fmt::print(stderr, "  {}: {}\n", name, why);
    return false;
  }

  bool HasFallen() { return player().Find("secondChancePanel") || player().Find("gameoverPanel"); }
  bool IsNight() { return player().Record() && !player().Record()->isd && player().Find("nextdayButton"); }

  /// Opens the offline base, and waits for the first wave or the night.
  void Enter() {
    Do("enter OfflineHome");
    player().Wait(1);
  }

  /// Closes whatever the night opened (the newcomer, the night's event, the tutorials) until the base's own
  /// buttons can be pressed.
  void ClearNight() {
    player().WaitUntil([&] { return IsNight() || HasFallen(); }, kLongestNightFall);
    for (int tries = 0; tries < kMostPanelsAtDusk && !HasFallen(); ++tries) {
      try {
        player().Reach("nextdayButton");
        return;
      } catch (const PlayError&) {
        if (player().Find("TutorialSkip")) {
          player().Tap("TutorialSkip");
        } else {
          player().PressKey(Key::Escape);
        }
        player().Wait(0.5f);
      }
    }
    player().Reach("nextdayButton");
  }

  /// Lets the wave run at the top speed; false if the base fell to it.
  bool LetDayRun() {
    if (player().Find("TutorialSkip")) player().Tap("TutorialSkip");
    player().Tap("speedButton");
    player().Tap("speedButton");
    const bool ended = player().WaitUntil(
        [&] {
          if (player().Find("TutorialSkip")) player().Tap("TutorialSkip");
          return HasFallen() || IsNight();
        },
        kLongestWave);
    if (!ended) throw PlayError(fmt::format("the wave of day {} did not end", Base().day));
    return !HasFallen();
  }

  /// Taps a control if it is there and can be pressed; false otherwise.
  bool TryTap(std::string_view name) {
    if (!player().Find(name)) return Trace(name, "missing");
    try {
      player().Tap(name);
      return true;
    } catch (const PlayError& error) {
      return Trace(name, error.what());
    }
  }

  /// Mends every fence that the stock can pay for.
  void Repair() {
    if (!TryTap("repairButton")) return;
    for (int index = 0; index < kMostFences; ++index) {
      const std::string name = fmt::format("Repair#{}", index);
      if (!player().Find(name) || !TryTap(name)) continue;
      if (!TryTap("repairyesButton")) TryTap("RepairNo");
    }
    TryTap("CloseRepair");
  }

  /// Builds what a careful player would, cheapest need first: a workbench to cast bullets, bullets while they
  /// run low, a second and third room, and a few defences.
  void Build() {
    if (!TryTap("buildButton")) return;
    const KVMRJSON& base = Base();
    if (base.tls <= 0 && base.rms >= 2) TryTap("buildverstakButton");
    for (int batch = 0; batch < kMostBatches && Base().blts < kBulletsPerSurvivor * Count(Base().ppl); ++batch) {
      if (!TryTap("buildbullets50Button")) break;
    }
    if (Base().rms < kRoomsWanted) TryTap("buildroomButton");
    for (const char* defence : {"buildprovolokaButton", "buildwoodwallButton", "buildstonewallButton"}) {
      if (Count(Base().fncs) < kFencesWanted) TryTap(defence);
    }
    TryTap("BuildClose");
    ClearNight();
  }

  /// Goes into the forest with everyone, fights the first ruin on the map, and comes home. False if the raid
  /// could not start.
  bool Raid(RunResult& result) {
    if (!TryTap("raidButton") || !TryTap("forestButton")) {
      TryTap("RaidClose");
      return false;
    }
    player().WaitUntil([&] { return player().Find("mapPanel") || player().Find("TutorialSkip"); }, kLongestNightFall);
    while (TryTap("TutorialSkip")) player().Wait(0.2f);
    // Looking into a ruin costs nothing: take on the first whose defenders the squad can match.
    std::string house;
    for (int index = 0; index < kMostHouses && house.empty(); ++index) {
      const std::string name = fmt::format("destroyedHouse{}", index);
      const ui::Widget* widget = player().Find(name);
      if (!widget || !widget->IsEnabled() || !TryTap(name)) continue;
      const std::optional<int> defenders = ParseInt(Do("count Enemy"));
      Trace(name, fmt::format("{} defenders", defenders.value_or(-1)));
      if (defenders && *defenders <= kMostDefendersPerFighter * Count(Base().ppl)) {
        house = name;
      } else {
        TryTap("Runaway");
        player().WaitUntil([&] { return player().Find("mapPanel") != nullptr; }, kLongestNightFall);
      }
    }
    if (house.empty()) --result.raids;
    ++result.raids;
    if (!house.empty() && TryTap("attackButton") && TryTap("AttackTakeAll")) {
      TryTap("AttackTakeAllByType");
      if (TryTap("AttackStart")) {
        TryTap("speedButton");
        TryTap("speedButton");
        const bool ended = player().WaitUntil(
            [&] { return player().Find("awardPanel") || player().Find("awardgunPanel") || HasFallen(); }, kLongestWave);
        if (!ended) throw PlayError("the raid's fight did not end");
        if (player().Find("awardgunPanel")) {
          TryTap("check#1");
          TryTap("CloseAwardGun");
          player().WaitUntil([&] { return player().Find("awardPanel") != nullptr; }, 5);
        }
        if (ParseInt(Do("count Enemy")) == 0) ++result.raidsWon;
        TryTap("AwardOK");
      }
    }
    if (HasFallen()) return true;
    TryTap("Runaway");
    if (player().Find("GoHomeAsk")) {
      TryTap("GoHomeAsk");
      TryTap("GoHome");
    }
    if (!player().WaitUntil([&] { return player().Find("nextdayButton") != nullptr || HasFallen(); }, 60)) {
      throw PlayError("the squad did not come home");
    }
    ClearNight();
    return true;
  }

  /// Presses "next day", and agrees to go on when the forecast warns of a shortage.
  void NextDay() {
    player().Tap("nextdayButton");
    if (player().Find("OraculYes")) player().Tap("OraculYes");
    if (Base().isd != true) throw PlayError("the day did not start");
  }

 private:
  Playtest playtest_;
};

RunResult PlayDays(Run& run, Strategy strategy, int lastDay) {
  RunResult result;
  run.Enter();
  while (true) {
    const int day = run.Base().day;
    if (!run.LetDayRun()) {
      result.fell = true;
      return result;
    }
    result.daysSurvived = day;
    if (std::getenv("BALANCE_TRACE")) {
      const KVMRJSON& base = run.Base();
      fmt::print(stderr,
                 "day {} won: ppl {} rms {} tls {} wood {} stn {} mtl {} rdtm {} raids {}/{} blts {} food {} wtr {} "
                 "kill {} fncs {} frames {}\n",
                 day, base.ppl.size(), base.rms, base.tls, base.wood, base.stn, base.mtl, base.rdtm, result.raidsWon,
                 result.raids, base.blts, base.food, base.wtr, base.kill, base.fncs.size(),
                 run.player().GetGame().engine.time.Frame());
    }
    if (strategy == Strategy::FirstDay || day >= lastDay) return result;
    run.ClearNight();
    if (strategy == Strategy::Active) {
      if (day % kRaidEvery == 0 && run.Base().rdtm > 0 && run.Raid(result) && run.HasFallen()) {
        result.fell = true;
        return result;
      }
      run.Repair();
      run.Build();
    }
    run.NextDay();
  }
}

}  // namespace

RunResult PlayRun(Strategy strategy, std::uint64_t seed, const std::filesystem::path& dataFolder, int lastDay) {
  Run run(seed, dataFolder);
  return PlayDays(run, strategy, lastDay);
}

LabResult StormLab(std::uint64_t seed, const std::filesystem::path& dataFolder, int guards) {
  Run run(seed, dataFolder);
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
