/*
 * Measures how long it takes to animate 300 figures and gather them into one draw list. Each
 * benchmark builds its crowd before the timing starts and hands it over to `AnimateAndBatch`,
 * which runs the frames and reports the size of the last batch list as `drawCalls`.
 */
#include <benchmark/benchmark.h>

#include "engine/Time.h"
#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

constexpr int kCrowd = 300;
constexpr int kLooks = 50;
constexpr Vec2 kScreen{1920, 1080};

/// One frame of a crowd that is all on the screen, overlapping, and spread over `rows` drawing orders.
template <class T, class Act>
void AnimateAndBatch(benchmark::State& state, std::vector<T> crowd, int rows, Act act) {
  // The fixed seed repeats the same starting points in each run, and the random advance keeps the
  // figures from moving in step.
  Random random(1);
  for (T& figure : crowd) figure.Advance(random.Value());
  int frame = 0;
  DrawList list(kScreen);
  for (auto _ : state) {
    list.Reset(kScreen);
    list.view = Transform::At(kScreen / 2, 0, {108, -108});
    ++frame;
    for (int i = 0; i < kCrowd; ++i) {
      // A tenth of the crowd acts in each frame, in turn: in frame 1 figures 9, 19, 29 and so on,
      // in frame 2 figures 8, 18, 28.
      if ((frame + i) % 10 == 0) act(crowd[i]);
      crowd[i].Advance(Time::kFrameSeconds);
      crowd[i].Draw(list, Transform::At({i * 0.05f - 7.5f, -3.8f}), i % rows * Figure::kOrders);
    }
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
  }
}

void ZombieWave(benchmark::State& state) {
  Atlases atlases(AssetFolder());
  std::vector<ZombieFigure> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    // Looks repeat after 50 and gaits after 6, so zombies 0 and 50 share a look but walk with
    // gaits 1 and 3.
    crowd.emplace_back(atlases, RealTables().zombieData[i % kLooks], static_cast<Gait>(1 + i % 6)).Walk(1.25f);
  }
  AnimateAndBatch(state, std::move(crowd), 4, [](ZombieFigure& zombie) { zombie.Hit(); });
}
BENCHMARK(ZombieWave)->Unit(benchmark::kMillisecond);

void FiringSurvivors(benchmark::State& state) {
  Atlases atlases(AssetFolder());
  std::vector<SurvivorFigure> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.emplace_back(atlases, RealTables().peopleData[i % kLooks], RealTables().gunsData.gunspecs[i % kGunCount]);
  }
  AnimateAndBatch(state, std::move(crowd), 2, [](SurvivorFigure& survivor) { survivor.Shoot(); });
}
BENCHMARK(FiringSurvivors)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmere
