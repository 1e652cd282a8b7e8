#pragma once

#include <string>
#include <vector>

#include "apps/tools/console/ConsoleScene.h"

namespace dunmere {

/// Deletes the radio's chats of one language that nobody is in. It signs in to the operator's account, which the
/// server lets see who is in a chat and delete any chat; its login and password are the data folder's settings
/// `CleanerAdminLogin` and `CleanerAdminPassword`.
class ChatsCleaner : public ConsoleScene {
 public:
  explicit ChatsCleaner(Carrier& carrier);

  void LoginUser();
  void CheckChats();
  /// Deletes the chats that the last check found empty, without looking again.
  void CleanChats();

  int language = 0;  ///< Of `Locale::kCodes`, as the dropdown shows it.
  /// Of the last check.
  std::string chatLang;
  std::vector<std::string> chatsIDs;
  std::vector<std::string> emptyChatsIDs;

 protected:
  ui::Nodes Controls() override;

 private:
  Routine LoginUserProcess();
  Routine CheckChatsProcess();
  Routine CleanChatsProcess(std::string lang, std::vector<std::string> chats);
};

}  // namespace dunmere
