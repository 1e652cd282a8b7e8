#include <benchmark/benchmark.h>

#include "core/Json.h"
#include "data/records/RecordJson.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

/// Should stay under 2 ms.
void LateGameBaseToJsonAndBack(benchmark::State& state) {
  const KVMRJSON base = LateGameBase();
  for (auto _ : state) benchmark::DoNotOptimize(FromJson<KVMRJSON>(ToJson(base)));
  state.counters["bytes"] = static_cast<double>(ToJson(base).size());
}
BENCHMARK(LateGameBaseToJsonAndBack)->Unit(benchmark::kMillisecond);

/// The check that the server makes of every value it is sent.
void CheckingALateGameBaseIsJson(benchmark::State& state) {
  const std::string json = ToJson(LateGameBase());
  for (auto _ : state) benchmark::DoNotOptimize(IsJson(json));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(CheckingALateGameBaseIsJson)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunmere
