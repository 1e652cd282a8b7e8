#include <benchmark/benchmark.h>

#include "core/Folders.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Screen.h"
#include "engine/world/World.h"

namespace dunmere {
namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr Layers kGround = 1;
constexpr Layers kWalkers = 2;
constexpr Layers kFences = 4;
constexpr std::array kLooks = {"outdoors/sky/crow", "outdoors/road/bush", "ui/hand", "outdoors/near/birch"};

/// Falls, walks to and fro on the ground, bumps into fences and is drawn as one sprite: the engine's share of what a
/// zombie costs, with none of the game's rules. Like zombies, walkers pass through one another.
class Walker : public Object {
 public:
  Walker(World& world, Vec2 at, const Sprite& look)
      : Object(world),
        body_(*this, {.motion = Motion::Dynamic, .layer = kWalkers, .touches = kGround | kFences, .size = {0.4f, 1}}),
        look_(look) {
    position = at;
  }

 protected:
  void OnStart() override { Run(Pace()); }
  void OnContactBegin(Object& /*other*/) override { ++contacts_; }
  void OnDraw(DrawList& list) const override {
    list.Add(look_, Transform::At(Position(), 0, scale * 0.01f), kWhite, contacts_ % 4);
  }

 private:
  Routine Pace() {
    for (float way = 1;; way = -way) {
      co_await Tween(1.5f, Ease::InOut, [this, way](float t) { scale.x = way * (0.5f + t); });
      body_.SetVelocity({way * 1.2f, body_.Velocity().y});
      co_await Seconds(2);
    }
  }

  Body body_;
  const Sprite& look_;
  int contacts_ = 0;
};

/// Something still that walkers stand on or run into.
struct Block : Object {
  Block(World& world, Vec2 at, Layers layer, Vec2 size) : Object(world), body(*this, {.layer = layer, .size = size}) {
    position = at;
  }
  Body body;
};

/// A long floor with three fences, crowded with walkers, looked at from afar so that they are all on the screen.
class Crowd {
 public:
  explicit Crowd(int walkers) {
    world_.Spawn<Block>(Vec2{0, -0.5f}, kGround, Vec2{60, 1});
    for (const float x : {-20.f, 0.f, 20.f}) world_.Spawn<Block>(Vec2{x, 1}, kFences, Vec2{0.3f, 2});
    for (int i = 0; i < walkers; ++i) {
      const Sprite& look = engine_.atlases.Get(kLooks[i % kLooks.size()]);
      world_.Spawn<Walker>(Vec2{engine_.random.Range(-28.f, 28.f), engine_.random.Range(1.f, 6.f)}, look);
    }
    engine_.screenSize = kScreen;
    world_.camera.position = {0, 3};
    world_.camera.orthographicSize = 16;
    for (int i = 0; i < 60; ++i) Frame();
  }

  void Frame() {
    engine_.time.BeginFrame();
    world_.Update();
  }

  void Draw(DrawList& list) const {
    list.Reset(kScreen);
    world_.Draw(list);
  }

 private:
  Engine engine_{AssetFolder(), Audio::Output::Silent, 1};
  World world_{engine_};
};

void WorldUpdate(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.Frame();
}
BENCHMARK(WorldUpdate)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void WorldUpdateAndDrawList(benchmark::State& state) {
  Crowd crowd(2000);
  DrawList list(kScreen);
  for (auto _ : state) {
    crowd.Frame();
    crowd.Draw(list);
  }
  state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(WorldUpdateAndDrawList)->Unit(benchmark::kMillisecond);

/// The draw list turned into pixels by the renderer the game uses, with no display. It includes reading the picture
/// back, which a window does not do.
void DrawnToPixels(benchmark::State& state) {
  Crowd crowd(2000);
  DrawList list(kScreen);
  crowd.Draw(list);
  Screen screen(Screen::Mode::Offscreen);
  for (auto _ : state) benchmark::DoNotOptimize(screen.Capture(list, kScreen));
  state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(DrawnToPixels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dunmere
