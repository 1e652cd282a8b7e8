/*
 * Turns achievement progress and best scores into one JSON file and back. Load gives empty
 * standings for a missing file, and for a damaged one after moving it away. Looking up an unknown
 * id adds no entry and gives zero or an empty list.
 */
#include "platform/games/Standings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Json.h"
#include "core/Math.h"

namespace dunmere {
namespace {

Result<Standings> Parse(std::string_view text) {
  return ParseJson(text).and_then([](const Json& json) -> Result<Standings> {
    try {
      Standings read;
      // A missing key or a wrong type throws here; the catch makes it a failure, which Load treats
      // as damage.
      json.at("progress").get_to(read.progress);
      json.at("scores").get_to(read.scores);
      return read;
    } catch (const Json::exception& error) {
      return Failure(error.what());
    }
  });
}

}  // namespace

Result<Standings> Standings::Load(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return text.error().isMissing ? Result<Standings>() : Failure(text.error().message);
  if (Result<Standings> read = Parse(*text)) return read;
  // When the move fails, so does the load, so no empty standings take the damaged file's place.
  return MoveAside(file).map([](const auto&) { return Standings(); });
}

Result<> Standings::Save(const std::filesystem::path& file) const {
  return WriteFileAtomic(file, DumpJson({{"progress", progress}, {"scores", scores}}));
}

float Standings::ProgressOf(const std::string& achievementId) const {
  return progress.contains(achievementId) ? progress.at(achievementId) : 0;
}

std::vector<int> Standings::ScoresOf(const std::string& leaderboardId) const {
  return scores.contains(leaderboardId) ? scores.at(leaderboardId) : std::vector<int>();
}

void Standings::AddScore(const std::string& leaderboardId, int score) {
  std::vector<int>& best = scores[leaderboardId];
  if (std::find(best.begin(), best.end(), score) == best.end()) best.push_back(score);
  // Sorted before the cut, so the lowest drops out: 35 added to 50, 40, 30, 20, 10 leaves 50, 40,
  // 35, 30, 20.
  std::sort(best.begin(), best.end(), std::greater());
  if (Count(best) > kScoresKept) best.resize(kScoresKept);
}

}  // namespace dunmere
