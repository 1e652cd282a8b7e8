#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Result.h"

namespace dunmere {

/// What the local games service knows of the player, by the service's ids.
struct Standings {
  static constexpr int kScoresKept = 5;

  /// A damaged file is moved aside. Fails only when a file is there and stays unread.
  static Result<Standings> Load(const std::filesystem::path& file);
  Result<> Save(const std::filesystem::path& file) const;

  float ProgressOf(const std::string& achievementId) const;
  /// The best first.
  std::vector<int> ScoresOf(const std::string& leaderboardId) const;
  /// The game repeats a report when in doubt, so a score is listed once.
  void AddScore(const std::string& leaderboardId, int score);

  std::map<std::string, float> progress;
  std::map<std::string, std::vector<int>> scores;
};

}  // namespace dunmere
