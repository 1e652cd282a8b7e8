#pragma once

#include <chrono>
#include <map>
#include <string>
#include <tl/expected.hpp>

#include "database/server/Passwords.h"
#include "database/server/Storage.h"

namespace dunmere::db {

/// The form in which an e-mail address is stored: its case does not matter.
std::string NormalEmail(std::string email);

/// Creating an account and signing in, each in two halves around the slow `PasswordJob`.
class Accounts {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit Accounts(Storage& storage) : storage_(storage) {}

  tl::expected<PasswordJob, Error> Begin(const Request& request, Time now);
  /// Gives the user id.
  tl::expected<std::string, Error> Finish(const PasswordJob& job);

 private:
  struct Attempts {
    int count = 0;  ///< Since the last right password. Counted as they start, so that parallel guesses count too.
    Time blockedUntil;
  };

  bool AdmitAttempt(const std::string& userId, Time now);

  Storage& storage_;
  std::map<std::string, Attempts> attempts_;
};

}  // namespace dunmere::db
