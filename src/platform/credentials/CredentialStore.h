#pragma once

#include <optional>
#include <string>

#include "core/Result.h"

namespace dunmere {

/// Keeps one password for each login. No error message holds a password.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  /// Succeeds only when `Find` will give it back.
  [[nodiscard]] virtual Result<> Store(const std::string& login, const std::string& password) = 0;
  virtual std::optional<std::string> Find(const std::string& login) const = 0;
  virtual void Remove(const std::string& login) = 0;
  virtual void RemoveAll() = 0;
};

}  // namespace dunmere
