/*
 * Does the slow hashing with libsodium, making a hash for a job without a user id and checking the
 * given one otherwise.
 */
#include "database/server/Passwords.h"

#include <sodium.h>

#include <array>

namespace dunmere::db {
namespace {

constexpr std::size_t kUserIdLength = 28;
constexpr std::string_view kUserIdLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

void StartSodium() {
  // Calling this repeatedly is fine: `sodium_init` returns 1 when already done, and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw FatalError("libsodium cannot start");
}

}  // namespace

void PasswordJob::Run(const PasswordCost& cost) {
  StartSodium();
  if (userId.empty()) {
    std::array<char, crypto_pwhash_argon2id_STRBYTES> made{};
    hasSucceeded =
        crypto_pwhash_argon2id_str(made.data(), password.data(), password.size(), cost.passes, cost.bytes) == 0;
    hash = made.data();
  } else {
    hasSucceeded = crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  }
  // Wipes the password whatever the outcome, so a job can run only once.
  sodium_memzero(password.data(), password.size());
}

std::string NewUserId() {
  StartSodium();
  std::string id;
  while (id.size() < kUserIdLength) id += kUserIdLetters[randombytes_uniform(kUserIdLetters.size())];
  return id;
}

}  // namespace dunmere::db
