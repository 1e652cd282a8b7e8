#pragma once

#include <optional>

#include "apps/tools/console/ConsoleScene.h"

namespace dunmere {

/// Signs in as a player, backs the player's cloud base up to a file, and writes a base from another file back.
class OnlineRestore : public ConsoleScene {
 public:
  explicit OnlineRestore(Carrier& carrier);

  void Login();
  void Logout();
  void LoadOnlineData();
  void LoadOfflineData();
  void MakeBackup();
  void RestoreBackup();

  std::string login;
  /// Never shown.
  std::string pass;

 protected:
  ui::Nodes Controls() override;

 private:
  Routine LoginProcess(std::string email);
  Routine LoadOnlineProcess();
  Routine RestoreProccess(KVMRJSON base);
  void ShowSummary(const KVMRJSON& base);

  /// From the restore file.
  std::optional<KVMRJSON> localjson;
  /// From the cloud.
  std::optional<KVMRJSON> onlinejson;
  std::filesystem::path restorePath;
  std::filesystem::path backupPath;
};

}  // namespace dunmere
