/*
 * Keeps achievements, scores and save slots as files in one folder. SignIn prepares the folder and
 * loads the standings; until that succeeds, reports and slot calls are turned down through their
 * completions. A report edits a copy of the standings and passes it to Commit, so a failed write
 * leaves the standings in memory as they were. Slots don't touch the standings: Check judges the
 * name, then the bytes go to or from a file of that name.
 */
#include "platform/games/LocalGames.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Folders.h"
#include "core/Log.h"

namespace dunmere {
namespace {

constexpr const char* kStandingsFile = "standings.json";

}  // namespace

// The panels are given standings_ here, which is declared before them and so is built first and
// destroyed after them.
LocalGames::LocalGames(ui::Canvas& canvas, const Settings& settings, std::filesystem::path folder)
    : folder_(std::move(folder)),
      achievements_(canvas, "achievementsPanel", settings, standings_),
      leaderboards_(canvas, "leaderboardsPanel", settings, standings_) {}

void LocalGames::SignIn() {
  if (isSignedIn_) return;
  Result<Standings> loaded =
      PrepareDataFolder(folder_).and_then([this] { return Standings::Load(folder_ / kStandingsFile); });
  // isSignedIn_ stays false, so a later call tries again.
  if (!loaded) return Log("cannot sign in to the games service: {}", loaded.error());
  standings_ = std::move(*loaded);
  isSignedIn_ = true;
}

void LocalGames::ReportProgress(const std::string& achievementId, float percent, Completion done) {
  Standings changed = standings_;
  // Progress does not fall: with 60 stored, a report of 40 keeps 60.
  changed.progress[achievementId] = std::max(changed.ProgressOf(achievementId), percent);
  done(Commit(std::move(changed)));
}

void LocalGames::ReportScore(const std::string& leaderboardId, int score, Completion done) {
  Standings changed = standings_;
  changed.AddScore(leaderboardId, score);
  done(Commit(std::move(changed)));
}

bool LocalGames::Commit(Standings changed) {
  if (!isSignedIn_) return false;
  if (const Result<> saved = changed.Save(folder_ / kStandingsFile); !saved) {
    Log("{}", saved.error());
    return false;
  }
  standings_ = std::move(changed);
  return true;
}

SlotStatus LocalGames::Check(const std::string& slotName) const {
  if (!isSignedIn_) return SlotStatus::NotSignedIn;
  // FileOf builds a path from the name, so only a to z may pass: "slot1" is a BadName. An empty
  // name would pass all_of, hence the second test.
  const bool isWord = std::all_of(slotName.begin(), slotName.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  return isWord && !slotName.empty() ? SlotStatus::Success : SlotStatus::BadName;
}

void LocalGames::ReadSlot(const SavedGame& slot, ReadCompletion done) {
  if (const SlotStatus status = Check(slot.name); status != SlotStatus::Success) return done(status, "");
  const auto bytes = ReadFile(FileOf(slot));
  // A slot that was never written has no file, and reads as empty bytes with Success.
  if (bytes || bytes.error().isMissing) return done(SlotStatus::Success, bytes.value_or(""));
  Log("{}", bytes.error().message);
  done(SlotStatus::StorageError, "");
}

void LocalGames::CommitSlot(const SavedGame& slot, const std::string& bytes, SlotCompletion done) {
  if (const SlotStatus status = Check(slot.name); status != SlotStatus::Success) return done(status, slot);
  const Result<> written = WriteFileAtomic(FileOf(slot), bytes);
  if (!written) Log("{}", written.error());
  done(written ? SlotStatus::Success : SlotStatus::StorageError, slot);
}

}  // namespace dunmere
