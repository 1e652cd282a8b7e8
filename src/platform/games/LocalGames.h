#pragma once

#include "platform/games/GamesService.h"
#include "platform/games/StandingsPanels.h"

namespace dunmere {

/// A games service on this computer alone: its standings and slots are files in a folder of its own.
/// Every completion is called at once.
class LocalGames : public GamesService {
 public:
  LocalGames(ui::Canvas& canvas, const Settings& settings, std::filesystem::path folder);

  /// Fails when its folder cannot be made or read.
  void SignIn() override;
  bool IsSignedIn() const override { return isSignedIn_; }

  void ReportProgress(const std::string& achievementId, float percent, Completion done) override;
  void ReportScore(const std::string& leaderboardId, int score, Completion done) override;
  void ShowAchievements() override { achievements_.Open(); }
  void ShowLeaderboards() override { leaderboards_.Open(); }

  void OpenSlot(const std::string& name, SlotCompletion done) override { done(Check(name), {name}); }
  void ReadSlot(const SavedGame& slot, ReadCompletion done) override;
  void CommitSlot(const SavedGame& slot, const std::string& bytes, SlotCompletion done) override;

 private:
  /// Takes the standings over only once they are on the disk.
  bool Commit(Standings changed);
  SlotStatus Check(const std::string& slotName) const;
  std::filesystem::path FileOf(const SavedGame& slot) const { return folder_ / (slot.name + ".slot"); }

  std::filesystem::path folder_;
  bool isSignedIn_ = false;
  Standings standings_;
  AchievementsPanel achievements_;
  LeaderboardsPanel leaderboards_;
};

}  // namespace dunmere
