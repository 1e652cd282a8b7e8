#pragma once

#include <filesystem>
#include <string>

#include "Player.h"

namespace dunmere {

/// How a scripted player spends the nights.
enum class Strategy {
  /// Only lets the first day run.
  FirstDay,
  /// Presses "next day" and nothing else.
  Passive,
  /// Raids now and then, builds, repairs and buys bullets.
  Active,
};

struct RunResult {
  /// Waves won before the base fell, or before the run was stopped.
  int daysSurvived = 0;
  bool fell = false;
  int raids = 0;
  int raidsWon = 0;
  /// Survivors who fell in the raids' fights.
  int fallenInRaids = 0;
  /// Fights that the squad ran from.
  int retreats = 0;
  /// Bases given back by a clover after they fell.
  int secondChances = 0;
};

/// Plays one base from its first day with `strategy`, on a fresh data folder, until it falls or `lastDay` is won.
RunResult PlayRun(Strategy strategy, std::uint64_t seed, const std::filesystem::path& dataFolder, int lastDay);

struct LabResult {
  bool won = false;
  int survivorsLeft = 0;
};

/// Storms the lab at the scientist's episode with a prepared squad.
LabResult StormLab(std::uint64_t seed, const std::filesystem::path& dataFolder, int guards);

}  // namespace dunmere
