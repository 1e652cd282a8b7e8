#pragma once

#include "data/files/SaveFile.h"
#include "data/records/KVMRJSON.h"
#include "data/records/OfflineScore.h"

namespace dunmere {

class Clock;
class Random;
struct Names;

/// A scene's base record, and the two local files of the offline game.
class OnlineJSON {
 public:
  OnlineJSON(const std::filesystem::path& dataFolder, const Settings& settings, const Names& names, const Clock& clock,
             Random& random);

  /// Always leaves a playable base: the file's, or else a first one. Show the outcome's `WarningCode`.
  [[nodiscard]] LoadOutcome Load();
  /// On a failure, warn with `kSaveFailedCode`.
  [[nodiscard]] Result<> Save();
  /// Starts a first base and saves it.
  [[nodiscard]] Result<> FirstRun();

  [[nodiscard]] LoadOutcome LoadScore();
  [[nodiscard]] Result<> SaveScore() const;

  /// Takes the snapshot.
  void ConvertWrite() { kvmrjsonOld = kvmrjson; }
  /// Makes the snapshot the live record, and sets the dates that it lacks.
  void ConvertRead();
  /// A checked copy of another player's base. Its dates stay as they are.
  static KVMRJSON ConvertEnemies(KVMRJSON enemyData);

  KVMRJSON& GetKVMRJSON() { return kvmrjson; }
  void SetKVMRJSON(KVMRJSON newjson) { kvmrjson = std::move(newjson); }

  KVMRJSON kvmrjson;     ///< The live record.
  KVMRJSON kvmrjsonOld;  ///< The snapshot, which is what goes to the file or the cloud.
  OfflineScore offscore;
  SaveFile baseFile;
  SaveFile scoreFile;

 private:
  const Names& names_;
  const Clock& clock_;
  Random& random_;
};

}  // namespace dunmere
