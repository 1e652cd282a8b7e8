#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace dunmere
