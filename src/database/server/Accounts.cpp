/*
 * Turns a request to create an account or sign in into a password job, and the finished job into a
 * user id or an error. The job's user id tells the two apart: empty for a new account, set for a
 * sign-in. Sign-in attempts are counted in a map by address and user id before the password is
 * checked; the outcome then decides whether the count is stored or dropped.
 */
#include "database/server/Accounts.h"

#include <algorithm>

#include "core/Text.h"

namespace dunmere::db {
namespace {

constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxEmailBytes = 254;

/// After this many wrong passwords each further attempt has to wait, twice as long each time, up to about a minute.
constexpr int kFreeAttempts = 5;
constexpr int kMaxDoublings = 5;
constexpr std::chrono::seconds kFirstDelay{2};

bool IsValidEmail(const std::string& email) {
  return email.size() <= kMaxEmailBytes && email.find('@') != std::string::npos && !email.starts_with('@') &&
         !email.ends_with('@') && std::ranges::none_of(email, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

std::string NormalEmail(std::string email) {
  for (char& c : email) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return email;
}

tl::expected<PasswordJob, Error> Accounts::Begin(const Request& request, const std::string& address, Time now) {
  PasswordJob job{.address = address, .email = NormalEmail(request.email), .password = request.password};
  if (!IsValidEmail(job.email)) return tl::unexpected(Error::InvalidEmail);
  const std::optional<Account> account = storage_.FindAccount(job.email);

  if (request.op == Op::CreateAccount) {
    // Counts characters, not bytes: three two-byte letters make six bytes but are too short.
    if (DecodeUtf8(job.password).size() < kMinPasswordLength) return tl::unexpected(Error::WeakPassword);
    if (account) return tl::unexpected(Error::EmailAlreadyInUse);
    return job;
  }
  if (!account) return tl::unexpected(Error::UserNotFound);
  if (!AdmitAttempt({address, account->userId}, now)) return tl::unexpected(Error::TooManyRequests);
  job.userId = account->userId;
  job.hash = account->passwordHash;
  return job;
}

tl::expected<std::string, Error> Accounts::Finish(const PasswordJob& job) {
  if (!job.userId.empty()) {
    // The entry may be gone, since a parallel job with the right password erases it.
    const auto found = attempts_.find({job.address, job.userId});
    if (!job.hasSucceeded) {
      if (found != attempts_.end()) {
        storage_.PutGuesses(job.address, job.userId, found->second.guesses);
        found->second.isStored = true;
      }
      return tl::unexpected(Error::WrongPassword);
    }
    if (found != attempts_.end()) {
      if (found->second.isStored) storage_.PutGuesses(job.address, job.userId, {});
      attempts_.erase(found);
    }
    return job.userId;
  }
  // A new account's job fails only when the hash could not be made; nothing is stored then.
  if (!job.hasSucceeded) return tl::unexpected(Error::TooManyRequests);
  // Someone else may have taken the address while the hash was made.
  if (storage_.FindAccount(job.email)) return tl::unexpected(Error::EmailAlreadyInUse);
  const Account account{NewUserId(), job.email, job.hash};
  storage_.AddAccount(account);
  return account.userId;
}

bool Accounts::AdmitAttempt(const Guesser& guesser, Time now) {
  auto [found, isNew] = attempts_.try_emplace(guesser);
  Attempts& attempts = found->second;
  // With no entry in memory, the count goes on from what storage holds.
  if (isNew) {
    attempts.guesses = storage_.FindGuesses(guesser.first, guesser.second);
    attempts.isStored = attempts.guesses.count > 0;
  }
  Guesses& guesses = attempts.guesses;
  // A refused attempt is not counted, so it does not lengthen the wait.
  if (now < guesses.blockedUntil) return false;
  // The fifth attempt is still admitted but blocks the next for 2 seconds, the sixth for 4, the
  // tenth and later ones for 64.
  if (++guesses.count >= kFreeAttempts) {
    guesses.blockedUntil = now + kFirstDelay * (1 << std::min(guesses.count - kFreeAttempts, kMaxDoublings));
  }
  return true;
}

}  // namespace dunmere::db
