#pragma once

#include <cstddef>
#include <string>

#include "database/protocol/Limits.h"
#include "database/protocol/SocketLoop.h"

namespace dunmere::db {

/// What one argon2id hash takes.
struct PasswordCost {
  unsigned passes = 2;
  std::size_t bytes = 19 * kMiB;
};

/// The least that argon2id accepts. For tests only.
inline constexpr PasswordCost kNoPasswordCost = {1, 8 * kKiB};

/// The slow part of creating an account or of signing in. It needs nothing else, so any thread can do it.
struct PasswordJob {
  ConnectionId connection = 0;
  std::string address;  ///< Of the connection.
  std::string email;
  std::string password;
  std::string userId;  ///< Empty for a new account.
  std::string hash;    ///< To check the password against, or made from it for a new account.
  bool hasSucceeded = false;
  bool wasSkipped = false;  ///< Its connection closed before it ran.

  /// Also wipes the password.
  void Run(const PasswordCost& cost);
};

/// 28 random letters and digits.
std::string NewUserId();

}  // namespace dunmere::db
