#include "CardBalance.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "CardPlayer.h"
#include "Playtest.h"

namespace dunmere {
namespace {

/// A day-20 base on a raid with time left, as the card houses and the cup want it; its deck is the starter deck.
constexpr std::string_view kRaidBase =
    R"(base {"isd":false,"day":20,"rms":4,"raid":true,"rdtm":14,"zgn":1,"blts":2000,"meds":30,"dtl":20})";
/// The raid map drawn from these seeds holds a card house, and the cup.
constexpr std::uint64_t kHouseMap = 8, kCupMap = 3;
constexpr int kCupMatches = 3;
constexpr int kCupStake = 5;

class CardRun {
 public:
  CardRun(std::uint64_t seed, const std::filesystem::path& dataFolder)
      : playtest_(PlaytestOptions{.dataFolder = dataFolder, .seed = seed}) {}

  std::string Do(std::string_view command) {
    const Result<std::string> answer = playtest_.Run(command);
    if (!answer) throw PlayError(fmt::format("{}: {}", command, answer.error()));
    return *answer;
  }

  /// Plays the match at the open table, from a deal that hangs on `seed` alone.
  void PlayMatch(std::uint64_t seed, std::string_view open, CardsResult& result) {
    Do(fmt::format("seed {}", seed));
    Do(open);
    Do("until gamestartButton 20");
    const Result<Json> answer = ParseJson(Do("cards"));
    if (!answer) throw PlayError("the card player's answer is not JSON");
    const std::string outcome = answer->at("outcome").get<std::string>();
    ++result.played;
    result.won += outcome == "Won";
    result.outcomes += outcome.front();
  }

  void EnterRaid(std::uint64_t map) {
    Do(kRaidBase);
    Do("pref TutorH3 1");
    Do("enter OfflineHome");
    Do("until peopleButton 10");
    Do(fmt::format("seed {}", map));
    Do("tap raidButton");
    Do("tap forestButton");
    Do("until mapPanel 10");
  }

 private:
  Playtest playtest_;
};

}  // namespace

CardsResult PlayCardTable(CardTableKind kind, std::uint64_t seed, const std::filesystem::path& dataFolder) {
  CardRun run(seed, dataFolder);
  CardsResult result;
  switch (kind) {
    case CardTableKind::Training:
      run.Do(R"(base {"isd":false,"day":5,"rms":4})");
      run.Do("enter OfflineHome");
      run.Do("until zombokerButton 10");
      run.Do("tap zombokerButton");
      run.PlayMatch(seed, "tap OpenGame", result);
      break;
    case CardTableKind::House:
      run.EnterRaid(kHouseMap);
      run.Do("tap cardsHouse");
      run.PlayMatch(seed, "tap OpenCardsYes", result);
      break;
    case CardTableKind::Cup:
      run.EnterRaid(kCupMap);
      run.Do("tap cupHouse");
      run.Do(fmt::format("slide cardscupDepositSlider {}", kCupStake));
      // Each match of the cup is dealt from a seed of its own.
      run.PlayMatch(seed * kCupMatches, "tap CardsCupStart", result);
      while (result.won == result.played && result.played < kCupMatches) {
        run.Do("tap gametrophyOKButton");
        run.Do("until cardscupNextPanel 60");
        run.PlayMatch(seed * kCupMatches + static_cast<std::uint64_t>(result.played), "tap CardsCupNextRound", result);
      }
      break;
  }
  return result;
}

}  // namespace dunmere
