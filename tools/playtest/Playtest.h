#pragma once

#include <string_view>

#include "Player.h"

namespace dunmere {

/// Carries out the commands of a playtest script; docs/playtest.md lists them.
class Playtest {
 public:
  explicit Playtest(PlaytestOptions options) : player(std::move(options)) {}

  Player player;

  /// The command's value as JSON text, or why it failed.
  Result<std::string> Run(std::string_view command);
  /// Runs each line, and stops at the first that fails, which the error quotes.
  Result<> RunScript(std::string_view script);

  static bool IsCommand(std::string_view line);
};

}  // namespace dunmere
