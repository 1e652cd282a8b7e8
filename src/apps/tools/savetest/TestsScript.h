#pragma once

#include <functional>

#include "apps/tools/console/ConsolePanel.h"
#include "data/classic/KVMRXML.h"
#include "data/files/SaveFile.h"
#include "data/records/KVMRJSON.h"
#include "engine/Scene.h"
#include "shell/Carrier.h"

namespace dunmere {

/// Writes and reads a base of 5000 survivors, or a classic save of 5000 people, enciphered as the game's own files,
/// over and over: every frame schedules one save and one load, each a moment later, and they pile up. Its files are
/// "Tests/testsave.json" and "Tests/testsave.xml" of the data folder, rewritten by every save.
class TestsScript : public Scene {
 public:
  explicit TestsScript(Carrier& carrier);

  /// Which format is tested. Switching starts the run again.
  bool isJSON = true;
  void SetFormat(bool json);

  void SaveJSON();
  void LoadJSON();
  void SaveXML();
  void LoadXML();

  /// The values last loaded, as "bullets | food".
  const std::string& Text() const { return text_; }
  /// Of the last whole second of the scene's time.
  int SavesPerSecond() const { return savesPerSecond_; }
  int LoadsPerSecond() const { return loadsPerSecond_; }
  /// What one took, on average, in milliseconds of the machine's time.
  double SaveMilliseconds() const { return saveTime_.Mean(); }
  double LoadMilliseconds() const { return loadTime_.Mean(); }

 protected:
  void OnUpdate() override;

 private:
  struct Pending {
    double due = 0;
    bool isSave = false;
  };
  struct Timing {
    double total = 0;
    int count = 0;
    double Mean() const { return count == 0 ? 0 : total / count; }
  };

  void Start();
  void Save();
  void Load();
  void Write(const SaveFile& file, const std::string& text);
  /// `parse` takes the record from the text, and gives what the scene shows of it. A failure leaves the record as it
  /// was.
  void Read(const SaveFile& file, const std::function<Result<std::string>(const std::string&)>& parse);
  ui::Nodes Layout();

  Random& random_;
  SaveFile jsonFile_;
  SaveFile xmlFile_;
  KVMRJSON kvmrjson;
  KVMRXML kvmrxml;
  std::vector<Pending> pending_;
  std::string text_;

  double secondStart_ = 0;
  int saves_ = 0, loads_ = 0;
  int savesPerSecond_ = 0, loadsPerSecond_ = 0;
  Timing saveTime_, loadTime_;
  ToolDialog panel_;
};

}  // namespace dunmere
