/*
 * Turns the command line into PlaytestOptions, builds one Playtest from them and feeds it commands
 * until the input ends. Each answer goes to standard output as one JSON object on its own line. A
 * failed command ends a script and gives a failing exit code, while on standard input it is only
 * answered and the next command is read.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "Playtest.h"
#include "apps/tools/ToolScenes.h"
#include "core/Log.h"
#include "data/records/RecordJson.h"

namespace dunmere {
namespace {

/// Answers each command with a line of JSON. A script, named by `source`, ends at its first failure.
bool Serve(Playtest& playtest, std::istream& commands, const std::string& source) {
  int number = 0;
  // Counts before reading, so skipped lines count too and the number logged on a failure is the
  // real line in the script.
  for (std::string line; ++number, std::getline(commands, line);) {
    if (!Playtest::IsCommand(line)) continue;
    const Result<std::string> answer = playtest.Run(line);
    // The value goes in as it stands, so Run has to hand back JSON text; an error becomes JSON
    // through Write.
    std::string reply = answer ? R"({"ok":true,"value":)" + *answer : R"({"ok":false,"error":)";
    if (!answer) record_json::Write(reply, answer.error());
    std::cout << reply << '}' << std::endl;
    if (!answer && !source.empty()) {
      Log("{}:{}: {}", source, number, line);
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace dunmere

int main(int argc, char** argv) {
  using namespace dunmere;
  CLI::App app("Plays Dunmere from a script, with no window, no sound and no waiting.");
  PlaytestOptions options;
  std::pair<int, int> size{1920, 1080};
  // The default start is turned into text so that it takes the same way through ParseDate as a
  // given one.
  std::string clock = FormatDate(options.start);
  std::string script;
  std::string tool;
  app.add_option("--data", options.dataFolder, "The folder for saves and settings")->required();
  app.add_option("--size", size, "The window's size")->delimiter('x')->check(CLI::Range(16, 8192));
  app.add_option("--seed", options.seed, "The seed of the game's random numbers");
  app.add_option("--clock", clock, "The date and time at the start");
  app.add_flag("--draw", options.drawsEveryFrame, "Draw every frame off screen, as the game's window would");
  app.add_option("--tool", tool, "Start in this operator's scene (see dunmere-tools --help) instead of the main menu");
  app.add_option("script", script, "The commands; without it they are read from standard input")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  try {
    if (!ParseDate(clock)) throw FatalError("--clock must look like \"2026-12-26 12:00:00\"");
    options.start = *ParseDate(clock);
    options.size = {static_cast<float>(size.first), static_cast<float>(size.second)};
    if (!tool.empty()) {
      options.scenes = ToolScenes(tool);
      if (!options.scenes.has(tool)) throw FatalError("there is no operator's scene \"" + tool + "\"");
    }
    Playtest playtest(options);
    // Without a script this stream is left unread and Serve gets std::cin; the empty name also
    // tells Serve to go on after a failure.
    std::ifstream file(script);
    return Serve(playtest, script.empty() ? std::cin : file, script) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const FatalError& error) {
    Log("dunmere-playtest: {}", error.what());
    return EXIT_FAILURE;
  }
}
