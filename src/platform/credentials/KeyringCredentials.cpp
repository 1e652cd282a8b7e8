/*
 * Stores passwords through libsecret, with an enciphered file behind it. The file takes precedence
 * in `Find`, so a password in it must be newer than the keyring's; `Store` and the removals keep
 * both places in step.
 */
#include "platform/credentials/KeyringCredentials.h"

#include <libsecret/secret.h>

namespace dunmere {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kLogin = "login";

const SecretSchema kSchema = {"dunmere.Account",
                              SECRET_SCHEMA_NONE,
                              {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kLogin, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

Result<> KeyringCredentials::Store(const std::string& login, const std::string& password) {
  const std::string label = "Dunmere: " + login;
  const bool isStored =
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, nullptr,
                                 kProfile, profile_.c_str(), kLogin, login.c_str(), nullptr);
  // Reads the password back, since a reported success does not prove that a lookup will return it.
  if (!isStored || FindInKeyring(login) != password) return fallback_.Store(login, password);
  // An older copy in the file would otherwise hide the new password from `Find`.
  fallback_.Remove(login);
  return {};
}

std::optional<std::string> KeyringCredentials::Find(const std::string& login) const {
  // The file has a password only if the keyring refused the latest one.
  const std::optional<std::string> password = fallback_.Find(login);
  return password ? password : FindInKeyring(login);
}

std::optional<std::string> KeyringCredentials::FindInKeyring(const std::string& login) const {
  gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, kProfile, profile_.c_str(), kLogin,
                                             login.c_str(), nullptr);
  // Null stands for no match and for an error alike, as no error is asked for.
  if (!found) return std::nullopt;
  std::string password = found;
  // The string from libsecret is ours to free, hence the copy first.
  secret_password_free(found);
  return password;
}

void KeyringCredentials::Remove(const std::string& login) {
  secret_password_clear_sync(&kSchema, nullptr, nullptr, kProfile, profile_.c_str(), kLogin, login.c_str(), nullptr);
  fallback_.Remove(login);
}

void KeyringCredentials::RemoveAll() {
  // Without a login the search matches every login of this profile, and leaves other data folders'
  // passwords alone.
  secret_password_clear_sync(&kSchema, nullptr, nullptr, kProfile, profile_.c_str(), nullptr);
  fallback_.RemoveAll();
}

}  // namespace dunmere
