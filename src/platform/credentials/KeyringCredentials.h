#pragma once

#include "platform/credentials/FileCredentials.h"

namespace dunmere {

/// The desktop's keyring. What it does not take, as when there is none, goes to the enciphered file.
/// A locked keyring asks for its own password, and the call waits for the answer.
class KeyringCredentials : public CredentialStore {
 public:
  /// Each data folder has passwords of its own.
  explicit KeyringCredentials(const std::filesystem::path& dataFolder)
      : profile_(std::filesystem::absolute(dataFolder).lexically_normal() / ""), fallback_(dataFolder) {}

  Result<> Store(const std::string& login, const std::string& password) override;
  std::optional<std::string> Find(const std::string& login) const override;
  void Remove(const std::string& login) override;
  void RemoveAll() override;

 private:
  std::optional<std::string> FindInKeyring(const std::string& login) const;

  std::string profile_;
  FileCredentials fallback_;
};

}  // namespace dunmere
