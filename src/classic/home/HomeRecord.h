#pragma once

#include <optional>

#include "classic/rules/HomeRules.h"
#include "data/classic/XML.h"
#include "online/scene/PausePanel.h"

namespace dunmere::classic {

/// The classic home's record and its file. Every change is saved as it is made, so leaving saves nothing. The run
/// ends once: from then on the record is the next run's, and nothing of this scene may touch it.
class HomeRecord {
 public:
  /// Loads the save, or starts a new one, and warns of what went wrong.
  explicit HomeRecord(SceneFrame& frame);
  HomeRecord(const HomeRecord&) = delete;
  HomeRecord& operator=(const HomeRecord&) = delete;

  SceneFrame& frame;
  XML xml;
  KVMRXML& record;
  /// The run's level, from the kills of finished runs when the scene opened.
  const int gamelvl;

  bool IsOver() const { return over_; }
  /// Writes the record, warning when that fails. Once the run is over it writes nothing.
  bool Save();
  /// Scores the run into the lifetime totals and saves the next run. Only the first call does anything.
  std::optional<FinalScore> GameOver();
  /// The way out of the pause and of the game over: to the main menu, at speed 1.
  SceneOperations Operations();
  /// The record as this scene last wrote it, which the file should hold; none before its first save.
  const std::optional<KVMRXML>& Saved() const { return saved_; }

 private:
  bool over_ = false;
  std::optional<KVMRXML> saved_;
};

}  // namespace dunmere::classic
