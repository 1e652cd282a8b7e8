/*
 * Measures a base under siege in three ways: the game's logic alone, the logic with the building
 * of a draw list, and the pixels that the screen paints. `Siege` sets up the base and runs its
 * warm-up in the constructor, so that timing begins with the fight under way. Each frame restocks
 * before it steps the world, which keeps the load much the same however long a run lasts.
 */
#include <benchmark/benchmark.h>

#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"
#include "scenery/Backdrop.h"
#include "support/HomeYard.h"

namespace dunmere {
namespace {

constexpr float kSpeed = 4;
constexpr float kZombieHealth = 2000;
constexpr int kWarmUpFrames = 150;

/// A late base under a siege that never ends: the fallen are replaced, and stocks and defences made good.
class Siege {
 public:
  // `zombies_` starts as that many empty handles; the first `Restock` of the warm-up finds them
  // empty and spawns the whole wave.
  explicit Siege(int zombies, Vec2 screenSize = {1920, 1080}) : zombies_(zombies) {
    engine_.screenSize = screenSize;
    world_.Spawn<Backdrop>();
    world_.camera.position.y = kOutdoorCameraY;
    yard_.base = LateGameBase();
    yard_.base.day = 1;
    yard_.base.gen = 2;
    for (int i = 0; i < Count(yard_.base.ppl); ++i) {
      // Deals the people out over the floors in turn: person i stands on floor `i % kFloorCount`.
      yard_.base.ppl[i].posy = FormatFixed(kFloorY[i % kFloorCount] + kStandingHeight, 3);
    }
    for (OnlineFences& fence : yard_.base.fncs) {
      // The position is kept as text, so it is parsed, moved by 4.5 and written back with three
      // decimals.
      fence.posx = FormatFixed(OnlineHelpers::MakeFloat(fence.posx) + 4.5f, 3);
    }
    yard_.Open();
    // Set before the warm-up, so that those frames run at the same scale as the timed ones.
    engine_.time.scale = kSpeed;
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  void Frame() {
    Restock();
    engine_.time.BeginFrame();
    world_.Update();
    engine_.audio.Update(Time::kFrameSeconds);
  }

  int DrawCalls() const {
    DrawList list(engine_.screenSize);
    world_.Draw(list);
    return Count(list.Batches());
  }

  void Draw(DrawList& list) const {
    list.Reset(engine_.screenSize);
    world_.Draw(list);
  }

 private:
  void Restock() {
    KVMRJSON& base = yard_.base;
    base.blts = base.fuel = base.meds = 10000;
    for (OnlineGuns& gun : base.guns) gun.hp = 90;
    const std::vector<OnlineFence*> fences = yard_.garrison.Fences();
    for (OnlineFence* fence : fences) {
      fence->health = 1e6f;
      fence->TurretReload();
    }
    // Makes up the number of fences: with 10 in the base and 8 standing, two are spawned, both
    // from the first record. With no fences in the base the loop does not run, so `front()` is not
    // reached.
    for (int i = Count(fences); i < Count(base.fncs); ++i) {
      world_.Spawn<OnlineFence>(yard_.arena, FenceOwner{base}, base.fncs.front());
    }
    for (Handle<OnlineZombie>& zombie : zombies_) {
      // An empty handle and a dead zombie both count as a free place, which is filled at once.
      if (zombie && !zombie->IsDead()) continue;
      const bool isSpecial = engine_.random.Value() < 0.3f;
      const auto ztype = static_cast<ZombieType>(isSpecial ? engine_.random.Range(1, 4) : 0);
      zombie = yard_.Zombie(engine_.random.Range(-14.f, 1.f), kZombieHealth, ztype);
    }
  }

  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
  HomeYard yard_{world_};
  std::vector<Handle<OnlineZombie>> zombies_;
};

void WaveLogic(benchmark::State& state) {
  Siege siege(static_cast<int>(state.range(0)));
  for (auto _ : state) siege.Frame();
}
// The fight changes from frame to frame, so a fixed number of iterations makes each run cover the
// same stretch of it.
BENCHMARK(WaveLogic)->Arg(300)->Arg(600)->Iterations(600)->Unit(benchmark::kMillisecond);

void WaveLogicAndDrawList(benchmark::State& state) {
  Siege siege(300);
  int most = 0;
  for (auto _ : state) {
    siege.Frame();
    most = std::max(most, siege.DrawCalls());
  }
  state.counters["mostDrawCalls"] = most;
}
BENCHMARK(WaveLogicAndDrawList)->Iterations(200)->Unit(benchmark::kMillisecond);

/// The pixels that a frame against 300 zombies paints at 1280 x 720, as so many screens, blended and opaque: drawn as
/// the window draws it, only where it changed, and drawn whole. The time is that of the first, with the software
/// renderer's work.
void WaveFill(benchmark::State& state) {
  constexpr Vec2 kScreen{1280, 720};
  Siege siege(300, kScreen);
  Screen screen(Screen::Mode::Offscreen);
  DrawList list(kScreen);
  siege.Draw(list);
  // The first picture has nothing to be compared with, so it is presented before the timing and
  // left out of the sums.
  screen.Present(list);
  Screen::Fill each;
  Screen::Fill whole;
  for (auto _ : state) {
    siege.Frame();
    siege.Draw(list);
    benchmark::DoNotOptimize(screen.Present(list));
    // `LastFill` tells of the latest drawing only, so the figures of `Present` must be added up
    // before `Capture` replaces them.
    each.blended += screen.LastFill().blended;
    each.opaque += screen.LastFill().opaque;
    state.PauseTiming();
    screen.Capture(list, kScreen);
    whole.blended += screen.LastFill().blended;
    whole.opaque += screen.LastFill().opaque;
    state.ResumeTiming();
  }
  // All the pixels of all the frames: 100 frames of 1280 x 720 are 92,160,000, so 46,080,000
  // blended pixels would be reported as 0.5 screens.
  const double frames = static_cast<double>(state.iterations()) * kScreen.x * kScreen.y;
  state.counters["blendedScreens"] = each.blended / frames;
  state.counters["opaqueScreens"] = each.opaque / frames;
  state.counters["wholeBlendedScreens"] = whole.blended / frames;
  state.counters["wholeOpaqueScreens"] = whole.opaque / frames;
}
BENCHMARK(WaveFill)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dunmere
