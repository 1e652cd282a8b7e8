#pragma once

#include <filesystem>
#include <map>

#include "platform/credentials/CredentialStore.h"

namespace dunmere {

/// All passwords in one enciphered file, under a random key in a second one. Only their owner can read either, and
/// that is the real protection: whoever has both files has the passwords.
class FileCredentials : public CredentialStore {
 public:
  explicit FileCredentials(const std::filesystem::path& folder)
      : file_(folder / "credentials.data"), keyFile_(folder / "credentials.key") {}

  Result<> Store(const std::string& login, const std::string& password) override;
  std::optional<std::string> Find(const std::string& login) const override;
  void Remove(const std::string& login) override;
  void RemoveAll() override;

 private:
  using Passwords = std::map<std::string, std::string>;

  /// None from a missing or damaged file; a failure only from one that cannot be read.
  Result<Passwords> Load() const;
  Result<> Save(const Passwords& passwords) const;
  Result<std::string> KeyOrNew() const;

  std::filesystem::path file_;
  std::filesystem::path keyFile_;
};

}  // namespace dunmere
