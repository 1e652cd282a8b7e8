#include <benchmark/benchmark.h>

#include "support/CardMatches.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr int kMatches = 10'000;

/// Seeded matches of two AIs from the deal to the end, on decks of every kind, half of them in a raid and half of
/// those for training. Every one must end. Should stay under 1 ms a match.
void TenThousandMatchesOfTwoAis(benchmark::State& state) {
  const CardData& cardData = RealTables().cardData;
  std::vector<std::vector<CardOptions>> decks;
  Random random(1);
  for (int i = 0; i < kMatches; ++i) decks.push_back(MixedDeck(random));
  std::size_t events = 0;
  for (auto _ : state) {
    int unfinished = 0;
    for (int seed = 0; seed < kMatches; ++seed) {
      Match match(cardData, seed);
      Random choices(seed);
      Random decoration(seed);
      match.OpenGame(decks[seed], {.isTraining = seed % 4 == 1, .inRaid = seed % 2 == 0}, decoration);
      events += PlayOut(match, choices, decoration).size();
      unfinished += match.phase() != MatchPhase::Over;
    }
    if (unfinished > 0) state.SkipWithError("a match did not end");
  }
  state.counters["match"] =
      benchmark::Counter(kMatches, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["events"] = static_cast<double>(events) / static_cast<double>(state.iterations() * kMatches);
}
BENCHMARK(TenThousandMatchesOfTwoAis)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmere
