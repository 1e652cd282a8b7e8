#include "apps/game/Window.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "core/Log.h"

namespace dunmere {
std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

void Play(Game& game, Screen& screen, bool reportsStart) {
  using Pace = std::chrono::steady_clock;
  constexpr auto kFrame = Pace::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  // A slow machine skips pictures to keep the game's pace, but never so many that it seems to hang.
  constexpr int kMostFramesPerPicture = 4;

  std::string shownScene;
  // How long each picture took to draw and show, for the log, and the frames that showed nothing new.
  std::vector<double> drawing;
  int unchanged = 0;
  for (Pace::time_point due = Pace::now(); !game.engine.IsQuitting(); std::this_thread::sleep_until(due)) {
    const std::vector<InputEvent> events = screen.PollEvents();
    game.engine.screenSize = screen.Size();
    game.Frame(events);
    due += kFrame;
    for (int frames = 1; frames < kMostFramesPerPicture && due < Pace::now() && !shownScene.empty(); ++frames) {
      game.Frame({});
      due += kFrame;
    }
    due = std::max(due, Pace::now());

    const bool isNewScene = std::exchange(shownScene, game.SceneName()) != game.SceneName();
    if (isNewScene) screen.ReleaseUnused();
    const Pace::time_point drawn = Pace::now();
    if (!screen.Present(game.Draw())) {
      ++unchanged;
    } else if (reportsStart) {
      drawing.push_back(std::chrono::duration<double, std::milli>(Pace::now() - drawn).count());
    }
    if (isNewScene && reportsStart) Log("showing {}", shownScene);
  }
  if (!drawing.empty()) {
    std::ranges::sort(drawing);
    Log("drew {} pictures, median {:.2f} ms; {} frames showed nothing new", drawing.size(), drawing[drawing.size() / 2],
        unchanged);
  }
}

}  // namespace dunmere
