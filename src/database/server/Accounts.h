#pragma once

#include <chrono>
#include <map>
#include <string>
#include <tl/expected.hpp>
#include <utility>

#include "database/server/Passwords.h"
#include "database/server/Storage.h"

namespace dunmere::db {

/// The form in which an e-mail address is stored: its case does not matter.
std::string NormalEmail(std::string email);

/// Creating an account and signing in, each in two halves around the slow `PasswordJob`.
///
/// Wrong passwords slow down the address that gives them, for that account, and not the account: a stranger who
/// guesses keeps nobody else out. Attempts are counted as they start, so that parallel guesses count too, and the
/// wrong ones are stored, so that a restart forgets none. A right one writes nothing unless it ends a run of wrong.
class Accounts {
 public:
  using Time = std::chrono::system_clock::time_point;

  explicit Accounts(Storage& storage) : storage_(storage) {}

  /// `address` is where the request came from.
  tl::expected<PasswordJob, Error> Begin(const Request& request, const std::string& address, Time now);
  /// Gives the user id.
  tl::expected<std::string, Error> Finish(const PasswordJob& job);

 private:
  struct Attempts {
    Guesses guesses;
    bool isStored = false;
  };
  using Guesser = std::pair<std::string, std::string>;  ///< Address and user id.

  bool AdmitAttempt(const Guesser& guesser, Time now);

  Storage& storage_;
  std::map<Guesser, Attempts> attempts_;
};

}  // namespace dunmere::db
