#include <CLI/CLI.hpp>

#include "apps/game/Window.h"
#include "core/Folders.h"
#include "core/Log.h"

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
