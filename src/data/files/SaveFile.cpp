/*
 * Reads and writes one whole file, enciphered if a key was given. Load decides whether the path
 * may be written again: it clears or sets isUnread_, and Write refuses while that is set. Contents
 * that cannot be used are moved aside first, which frees the path for a new record.
 */
#include "data/files/SaveFile.h"

#include "core/Log.h"
#include "core/Settings.h"

namespace dunmere {

std::string_view WarningCode(LoadOutcome outcome) {
  switch (outcome) {
    case LoadOutcome::Damaged: return "savedamaged";
    case LoadOutcome::Unreadable: return "saveunreadable";
    case LoadOutcome::NotCreated: return kSaveFailedCode;
    case LoadOutcome::Loaded:
    case LoadOutcome::Missing: break;
  }
  return {};
}

SaveFile::SaveFile(std::filesystem::path path, const Settings& settings, std::string_view keyName)
    : path_(std::move(path)) {
  const Result<DesCipher> cipher = DesCipher::WithKey(settings.Text(keyName));
  if (!cipher) throw FatalError(fmt::format("the setting {} is wrong: {}", keyName, cipher.error()));
  cipher_ = *cipher;
}

bool SaveFile::Exists() const {
  std::error_code error;
  // An error other than "not found", such as a denied permission, still counts as existing.
  return std::filesystem::status(path_, error).type() != std::filesystem::file_type::not_found;
}

LoadOutcome SaveFile::Load(const std::function<Result<>(std::string_view)>& parse) {
  auto bytes = ReadFile(path_);
  // A missing file does not set the flag, or the first save could never create it.
  isUnread_ = !bytes && !bytes.error().isMissing;
  if (isUnread_) {
    Log("{}", bytes.error().message);
    return LoadOutcome::Unreadable;
  }
  if (!bytes) return LoadOutcome::Missing;

  // Runs `parse` only if deciphering succeeded; either failure ends in the same handling below.
  const Result<> parsed = Decipher(std::move(*bytes)).and_then(parse);
  if (parsed) return LoadOutcome::Loaded;

  const auto aside = MoveAside(path_);
  Log("cannot use {}: {}; {}", path_.string(), parsed.error(), aside ? "kept as " + aside->string() : aside.error());
  // If the move failed, the old file is still at the path, so writing stays blocked.
  isUnread_ = !aside;
  return aside ? LoadOutcome::Damaged : LoadOutcome::Unreadable;
}

Result<std::string> SaveFile::ReadText() const {
  // Leaves isUnread_ alone, so reading the text here does not lift a block on Write.
  auto bytes = ReadFile(path_);
  if (!bytes) return Failure(bytes.error().message);
  return Decipher(std::move(*bytes));
}

Result<> SaveFile::Write(std::string_view text) const {
  if (isUnread_) return Failure("will not replace " + path_.string() + ", which could not be read");
  Result<> written = WriteFileAtomic(path_, cipher_ ? cipher_->Encipher(text) : text, fault_);
  if (!written) Log("{}", written.error());
  return written;
}

Result<std::string> SaveFile::Decipher(std::string bytes) const {
  if (cipher_) return cipher_->Decipher(bytes);
  return bytes;
}

}  // namespace dunmere
