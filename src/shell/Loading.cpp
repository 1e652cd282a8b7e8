#include "shell/Loading.h"

namespace dunmere {
namespace {

constexpr int kStep = 5;
constexpr int kStepsPerHead = 2;
constexpr float kStepSeconds = 0.02f;

/// What nearly every scene of play draws. They are read while the counter runs.
constexpr std::array kPlayAtlases{"people", "house", "icons", "guns", "defences"};

}  // namespace

Loading::Loading(Carrier& carrier)
    : Scene(carrier.engine), zdata_(carrier.tables.zombieData), ads_(carrier.ads), panel_(carrier.canvas) {
  const LevelInfo& level = InfoOf(carrier.loader.leveltype);
  carrier.loader.offlineMode = level.offlineMode.value_or(carrier.loader.offlineMode);
  carrier.engine.time.scale = 1;
  if (carrier.loader.leveltype != LevelType::MM) {
    for (const char* atlas : kPlayAtlases) carrier.engine.atlases.Preload(atlas);
  }
  ChangeHead();
  panel_.Open();
  Run(CountUp(std::string(level.sceneName)));
}

Routine Loading::CountUp(std::string sceneName) {
  while (panel_.progress < LoadingPanel::kDone) {
    panel_.progress += kStep;
    panel_.Refresh();
    co_await Seconds(kStepSeconds);
    if (panel_.progress % (kStep * kStepsPerHead) == 0) ChangeHead();
  }
  // The next scene must not play on unseen behind an interstitial.
  co_await Until{[this] { return !ads_.IsShowing(); }};
  world.engine.LoadScene(std::move(sceneName));
}

void Loading::ChangeHead() {
  panel_.head = world.engine.decoration.Pick(zdata_.looks).head;
  panel_.Refresh();
}

}  // namespace dunmere
