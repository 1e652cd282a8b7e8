/*
 * Runs one operator scene, named on the command line, in a window. The arguments are parsed first,
 * then the scene is looked up, and the game and its screen are built after that, so a wrong name
 * fails before either exists.
 */
#include <CLI/CLI.hpp>

#include "apps/game/Window.h"
#include "apps/tools/ToolScenes.h"
#include "core/Folders.h"
#include "core/Log.h"

int main(int argc, char** argv) {
  using namespace dunmere;
  CLI::App app("Dunmere's operator scenes, which the game never opens.");
  std::string scene;
  std::string dataFolder;
  std::pair<int, int> size{1600, 900};
  app.add_option("scene", scene, "bots, cleaner, cheaters, restore, promo, trailer, trailer-build or save-test")
      ->required();
  app.add_option("--data", dataFolder, "The folder of its files and settings (default: the game's)");
  app.add_option("--size", size, "The window's size, such as 1280x720")->delimiter('x')->capture_default_str();
  // On a bad argument or `--help` this macro prints the message and returns from main with the
  // parser's exit code.
  CLI11_PARSE(app, argc, argv);

  try {
    const SceneTable scenes = ToolScenes(scene);
    if (!scenes.has(scene)) throw FatalError("there is no scene \"" + scene + "\"; see --help");
    // Declared before the game, which is given it, so that it is destroyed after the game.
    const SystemClock clock;
    Game game({.assetFolder = AssetFolder(),
               .dataFolder = dataFolder.empty() ? OrFatal(DefaultDataFolder()) : std::filesystem::path(dataFolder),
               .clock = clock,
               .systemLanguage = SystemLanguage()},
              Audio::Output::Device, Random::FreshSeed(), {1920, 1080}, scenes);
    Screen screen(Screen::Mode::Window, {.size = {static_cast<float>(size.first), static_cast<float>(size.second)}});
    Play(game, screen, false);
  } catch (const FatalError& error) {
    Log("dunmere-tools: {}", error.what());
    return EXIT_FAILURE;
  }
}
