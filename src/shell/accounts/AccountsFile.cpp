/*
 * Keeps the remembered accounts in memory and in their file, and moves passwords from that file to
 * the credential store. A password goes to the store before the list is written without it, so a
 * failed write loses none.
 */
#include "shell/accounts/AccountsFile.h"

#include <algorithm>

#include "core/Log.h"
#include "data/records/Countries.h"
#include "data/records/RecordJson.h"

namespace dunmere {
namespace {

bool HasPassword(const OfflineUser& user) { return !user.pass.empty(); }

}  // namespace

void OfflineUserList::Sanitize() {
  for (OfflineUser& user : users) {
    if (!IsCountry(user.country)) user.country = kNoCountry;
  }
}

LoadOutcome AccountsFile::Load() {
  // Emptied first, so text that can't be parsed leaves no accounts from an earlier load.
  offlineAccs_ = {};
  const LoadOutcome outcome = file.Load([this](std::string_view text) {
    return FromJson<OfflineUserList>(text).map([this](OfflineUserList read) { offlineAccs_ = std::move(read); });
  });
  fileHoldsPasswords_ = std::ranges::any_of(Users(), HasPassword);
  if (fileHoldsPasswords_) MovePasswords();
  return outcome;
}

void AccountsFile::MovePasswords() {
  for (OfflineUser& user : offlineAccs_.users) {
    if (!HasPassword(user)) continue;
    if (const Result<> stored = credentials_.Store(user.login, user.pass)) {
      // Cleared only once the store has the password. After a failure it stays in the entry, and
      // the next Load tries again.
      user.pass.clear();
    } else {
      Log("cannot store a password: {}", stored.error());
    }
  }
  // If the write fails the flag stays set, because the old text is still on the disk.
  if (file.Write(ToJson(offlineAccs_))) fileHoldsPasswords_ = std::ranges::any_of(Users(), HasPassword);
}

std::optional<std::string> AccountsFile::PasswordOf(const OfflineUser& user) const {
  return HasPassword(user) ? user.pass : credentials_.Find(user.login);
}

Result<> AccountsFile::Add(OfflineUser user, const std::string& password) {
  if (Result<> stored = credentials_.Store(user.login, password); !stored) {
    Log("cannot store a password: {}", stored.error());
    return stored;
  }
  OfflineUserList longer = offlineAccs_;
  // PasswordOf prefers an entry's own password to the store's, so an old one left under this login
  // would hide the new one.
  for (OfflineUser& earlier : longer.users) {
    if (earlier.login == user.login) earlier.pass.clear();
  }
  longer.users.push_back(std::move(user));
  return file.Write(ToJson(longer)).map([&] { offlineAccs_ = std::move(longer); });
}

Result<std::string> AccountsFile::TextWithoutPasswords() {
  // Loading again retries the move and sets the flag tested next.
  Load();
  if (fileHoldsPasswords_) return Failure(file.Path().string() + " still holds a password");
  return file.Exists() ? file.ReadText() : "";
}

}  // namespace dunmere
