#include <CLI/CLI.hpp>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "apps/game/Window.h"
#include "core/Folders.h"
#include "core/Log.h"

namespace {

/// The C library takes blocks of a megabyte and more (a picture as it is read, a page for the display driver)
/// straight from the system, and gives them back when they are freed. Left to itself, it raises that bound to the
/// largest such block freed so far, so that after the first scene change pictures are read into the heap, where
/// smaller blocks that outlive them keep it from shrinking: the game held 400 to 480 MiB at the main menu with some
/// 120 MiB in use, and climbed slowly; with the bound fixed it holds 210 to 240 MiB.
void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  using namespace dunmere;
  KeepLargeBlocksOutOfTheHeap();
  CLI::App app("Dunmere: hold your base against the dead.");
  std::string dataFolder;
  std::pair<int, int> size;
  bool isFullscreen = false;
  bool isVerbose = false;
  app.add_option("--data", dataFolder, "The folder for saves and settings (default: ~/.local/share/dunmere)");
  app.add_option("--size", size, "The window's size, such as 1280x720 (default: as it was last time)")->delimiter('x');
  app.add_flag("--fullscreen", isFullscreen, "Fill the screen (F11 switches back and forth)");
  app.add_flag(
      "--verbose", isVerbose,
      "Log each scene as it is first drawn, how long pictures took to draw, and on SIGUSR1 the widgets on screen");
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
