#pragma once

#include <optional>
#include <vector>

#include "data/files/SaveFile.h"
#include "data/records/Fields.h"
#include "platform/credentials/CredentialStore.h"

namespace dunmere {

/// An online account that has been used on this device.
struct OfflineUser {
  std::string nick;
  std::string login;
  std::string pass;  ///< Empty, except in an old file until the credential store has taken it.
  int country = 0;

  DUNMERE_FIELDS(nick, login, pass, country)
};

struct OfflineUserList {
  std::vector<OfflineUser> users;  ///< The oldest first. A login may be listed more than once.

  void Sanitize();

  DUNMERE_FIELDS(users)
};

/// The accounts that this device remembers, with their passwords in the credential store.
class AccountsFile {
 public:
  AccountsFile(const std::filesystem::path& dataFolder, CredentialStore& credentials)
      : file(dataFolder / "accounts.json"), credentials_(credentials) {}

  SaveFile file;

  /// Also moves an old file's plain passwords to the store.
  LoadOutcome Load();
  const std::vector<OfflineUser>& Users() const { return offlineAccs_.users; }
  std::optional<std::string> PasswordOf(const OfflineUser& user) const;

  /// On a failure the list stays as it was.
  [[nodiscard]] Result<> Add(OfflineUser user, const std::string& password);

  /// The file's text, to leave the device. Fails rather than give one that holds a password; empty without a file.
  Result<std::string> TextWithoutPasswords();

 private:
  void MovePasswords();

  CredentialStore& credentials_;
  OfflineUserList offlineAccs_;
  bool fileHoldsPasswords_ = false;
};

}  // namespace dunmere
