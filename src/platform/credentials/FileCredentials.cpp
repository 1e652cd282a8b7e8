/*
 * Keeps the logins and passwords as one JSON object, sealed with libsodium's secretbox. Nothing is
 * cached: each lookup or change loads and opens the whole file, and a change seals it anew. `Load`
 * also starts the library, so it must come before `Save`.
 */
#include "platform/credentials/FileCredentials.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"

namespace dunmere {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, 0);
  randombytes_buf(bytes.data(), count);
  return bytes;
}

/// A fresh nonce, then the box.
std::string Seal(std::string text, std::string key) {
  // The nonce must differ for every box under the same key, or the cipher no longer hides the
  // contents.
  std::string sealed = RandomBytes(kNonceSize);
  // Keeps the nonce in front and makes room for the tag and the text: 10 bytes of text give 24 +
  // 16 + 10 = 50.
  sealed.resize(kOverhead + text.size());
  crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(text), text.size(), Bytes(sealed), Bytes(key));
  return sealed;
}

Result<std::string> Unseal(std::string sealed, std::string key) {
  // Guards the subtraction below from wrapping around, and the cipher from reading past a short
  // key.
  if (sealed.size() < kOverhead || key.size() != crypto_secretbox_KEYBYTES) return Failure("cut short");
  std::string text(sealed.size() - kOverhead, 0);
  if (crypto_secretbox_open_easy(Bytes(text), Bytes(sealed) + kNonceSize, sealed.size() - kNonceSize, Bytes(sealed),
                                 Bytes(key)) != 0) {
    return Failure("altered, or under another key");
  }
  return text;
}

/// Empty when there is no such file.
Result<std::string> ReadIfThere(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  // Only a missing file counts as empty; any other error is passed on.
  if (!bytes && !bytes.error().isMissing) return Failure(bytes.error().message);
  return bytes.value_or("");
}

}  // namespace

Result<FileCredentials::Passwords> FileCredentials::Load() const {
  // May be called repeatedly: it returns 1 when already started, and only a negative value is a
  // failure.
  if (sodium_init() < 0) return Failure("cannot start the cipher library");
  const Result<std::string> sealed = ReadIfThere(file_);
  const Result<std::string> key = ReadIfThere(keyFile_);
  if (!sealed || !key) return Failure(sealed ? key.error() : sealed.error());

  Passwords passwords;
  const Result<Json> json = Unseal(*sealed, *key).and_then(ParseJson);
  // Missing files arrive here as empty strings, which `Unseal` refuses, so a first run begins with
  // no passwords.
  if (!json || !json->is_object()) return passwords;
  for (const auto& [login, password] : json->items()) {
    if (password.is_string()) passwords[login] = password.get<std::string>();
  }
  return passwords;
}

Result<std::string> FileCredentials::KeyOrNew() const {
  Result<std::string> key = ReadIfThere(keyFile_);
  // A read error is returned as it is, so that an unreadable key is not overwritten. A missing
  // key, or one of the wrong size, is replaced.
  if (!key || key->size() == crypto_secretbox_KEYBYTES) return key;
  const std::string fresh = RandomBytes(crypto_secretbox_KEYBYTES);
  // The key is on disk before anything is sealed with it; if this write fails, `Save` stops and
  // the password file stays as it was.
  return WriteFileAtomic(keyFile_, fresh).map([&] { return fresh; });
}

Result<> FileCredentials::Save(const Passwords& passwords) const {
  return KeyOrNew().and_then(
      [&](const std::string& key) { return WriteFileAtomic(file_, Seal(DumpJson(Json(passwords)), key)); });
}

Result<> FileCredentials::Store(const std::string& login, const std::string& password) {
  // A failed load ends the chain, so passwords that could not be read are not replaced by this one
  // alone.
  return Load().and_then([&](Passwords passwords) {
    passwords[login] = password;
    return Save(passwords);
  });
}

std::optional<std::string> FileCredentials::Find(const std::string& login) const {
  const Result<Passwords> passwords = Load();
  // A file that cannot be read looks the same to the caller as an unknown login.
  if (!passwords || !passwords->contains(login)) return std::nullopt;
  return passwords->at(login);
}

void FileCredentials::Remove(const std::string& login) {
  // An unknown login succeeds without rewriting the file.
  const Result<> removed =
      Load().and_then([&](Passwords passwords) { return passwords.erase(login) ? Save(passwords) : Result<>(); });
  if (!removed) Log("{}", removed.error());
}

void FileCredentials::RemoveAll() {
  for (const auto& file : {file_, keyFile_}) {
    std::error_code error;
    // The error code keeps this from throwing, so the second file is tried even if the first
    // fails. A missing file is no error.
    std::filesystem::remove(file, error);
    if (error) Log("cannot remove {}: {}", file.string(), error.message());
  }
}

}  // namespace dunmere
