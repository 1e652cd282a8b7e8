#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dunmere {

// The settings that hold the service's ids.
inline constexpr const char* achievement_i_will_survive = "achievement_i_will_survive";
inline constexpr const char* achievement_misanthrope = "achievement_misanthrope";
inline constexpr const char* achievement_survival_expert = "achievement_survival_expert";
inline constexpr const char* achievement_weapons_baron = "achievement_weapons_baron";
inline constexpr const char* achievement_kill_them_all = "achievement_kill_them_all";
inline constexpr const char* leaderboard_dunmere_ov_single_tree = "leaderboard_dunmere_ov_single_tree";
inline constexpr const char* leaderboard_dunmere_ov_single_house = "leaderboard_dunmere_ov_single_house";

enum class SlotStatus { Success, NotSignedIn, BadName, StorageError };

constexpr std::string_view NameOf(SlotStatus status) {
  switch (status) {
    case SlotStatus::Success: return "Success";
    case SlotStatus::NotSignedIn: return "NotSignedIn";
    case SlotStatus::BadName: return "BadName";
    case SlotStatus::StorageError: return "StorageError";
  }
  return {};
}

/// A saved-game slot that has been opened.
struct SavedGame {
  std::string name;
};

/// Achievements, leaderboards and saved-game slots. A completion is called on the main thread, at once or later.
class GamesService {
 public:
  using Completion = std::function<void(bool isSuccess)>;
  using SlotCompletion = std::function<void(SlotStatus, const SavedGame&)>;
  using ReadCompletion = std::function<void(SlotStatus, const std::string& bytes)>;

  static constexpr float kComplete = 100;

  virtual ~GamesService() = default;

  /// Activates the service and starts the local player's sign-in.
  virtual void SignIn() = 0;
  virtual bool IsSignedIn() const = 0;

  /// The ids are the values of the settings above. Progress is in percent, and never goes back.
  virtual void ReportProgress(const std::string& achievementId, float percent, Completion done) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int score, Completion done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;

  /// Of copies that conflict, the one with the longest play time is opened. A new slot is empty.
  virtual void OpenSlot(const std::string& name, SlotCompletion done) = 0;
  virtual void ReadSlot(const SavedGame& slot, ReadCompletion done) = 0;
  virtual void CommitSlot(const SavedGame& slot, const std::string& bytes, SlotCompletion done) = 0;
};

}  // namespace dunmere
