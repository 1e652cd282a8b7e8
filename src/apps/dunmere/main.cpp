#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "apps/game/Game.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "engine/draw/Screen.h"

namespace dunmere {
namespace {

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
  // How long each picture took to draw and show, for the log.
  std::vector<double> drawing;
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
    screen.Present(game.Draw());
    if (reportsStart) drawing.push_back(std::chrono::duration<double, std::milli>(Pace::now() - drawn).count());
    if (isNewScene && reportsStart) Log("showing {}", shownScene);
  }
  if (!drawing.empty()) {
    std::ranges::sort(drawing);
    Log("drew {} pictures, median {:.2f} ms", drawing.size(), drawing[drawing.size() / 2]);
  }
}

}  // namespace
}  // namespace dunmere

int main(int argc, char** argv) {
  using namespace dunmere;
  CLI::App app("Dunmere: hold your base against the dead.");
  std::string dataFolder;
  std::pair<int, int> size;
  bool isFullscreen = false;
  bool isVerbose = false;
  app.add_option("--data", dataFolder, "The folder for saves and settings (default: ~/.local/share/dunmere)");
  app.add_option("--size", size, "The window's size, such as 1280x720 (default: as it was last time)")->delimiter('x');
  app.add_flag("--fullscreen", isFullscreen, "Fill the screen (F11 switches back and forth)");
  app.add_flag("--verbose", isVerbose, "Log each scene as it is first drawn, and how long pictures took to draw");
  CLI11_PARSE(app, argc, argv);

  try {
    const SystemClock clock;
    // The game comes first, so that the menu's pictures load while the window opens.
    Game game({.assetFolder = AssetFolder(),
               .dataFolder = dataFolder.empty() ? OrFatal(DefaultDataFolder()) : std::filesystem::path(dataFolder),
               .clock = clock,
               .systemLanguage = SystemLanguage()},
              Audio::Output::Device, Random::FreshSeed(), {1920, 1080});
    Preferences& preferences = game.carrier.preferences;
    WindowPlace place = WindowPlace::Stored(preferences);
    if (size.first > 0 && size.second > 0) {
      place = {.size = {static_cast<float>(size.first), static_cast<float>(size.second)}};
    }
    if (isFullscreen) place.state = WindowPlace::State::Fullscreen;
    Screen screen(Screen::Mode::Window, place);
    Play(game, screen, isVerbose);
    screen.Place().Store(preferences);
    preferences.Save();
  } catch (const FatalError& error) {
    Log("dunmere: {}", error.what());
    return EXIT_FAILURE;
  }
}
