#pragma once

#include "data/classic/KVMRXML.h"
#include "data/files/SaveFile.h"

namespace dunmere {

/// A scene's copy of the classic record, and its file. When a save fails, warn with `kSaveFailedCode`.
class XML {
 public:
  static constexpr const char* dataName = "progress.kvmr";

  XML(const std::filesystem::path& dataFolder, const Settings& settings);

  /// The file's record, or else a new one. Show the outcome's `WarningCode`.
  [[nodiscard]] LoadOutcome Load();
  [[nodiscard]] Result<> Save() const;
  /// Starts from nothing, and saves.
  [[nodiscard]] Result<> ReloadData();
  /// Ends the run, keeping totals, high score and achievements, and saves.
  [[nodiscard]] Result<> GameOverData();

  KVMRXML kvmrxml;
  bool firstRun = false;  ///< The record was made during this scene.
  SaveFile file;
};

}  // namespace dunmere
