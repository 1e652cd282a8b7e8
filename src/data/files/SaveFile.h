#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/DesCipher.h"
#include "core/Files.h"

namespace dunmere {

class Settings;

enum class LoadOutcome {
  Loaded,
  Missing,     ///< A first run.
  Damaged,     ///< The file was moved aside; otherwise as on a first run.
  Unreadable,  ///< The file stays, and saves are refused until it has been read.
  NotCreated,  ///< A first run whose first save failed.
};

/// The text code of the warning that the player should see after a load; empty when all is well.
std::string_view WarningCode(LoadOutcome outcome);
/// The same for a save that failed.
inline constexpr std::string_view kSaveFailedCode = "savefailed";

/// A file of the player's that is read and written whole, and never lost by being written over.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}
  /// Enciphered under the setting `keyName`. A key that is unfit is fatal.
  SaveFile(std::filesystem::path path, const Settings& settings, std::string_view keyName);

  const std::filesystem::path& Path() const { return path_; }
  bool Exists() const;

  /// Hands the text to `parse`. A file that cannot be deciphered, or that `parse` refuses, is moved aside.
  LoadOutcome Load(const std::function<Result<>(std::string_view)>& parse);

  /// Fills `record` with what `parse` makes of the text. If there is none to be had, `startAnew` must make a new
  /// record and save it.
  template <class T, class Parse, class StartAnew>
  LoadOutcome LoadOrStart(T& record, Parse parse, StartAnew startAnew) {
    const LoadOutcome outcome =
        Load([&](std::string_view text) { return parse(text).map([&](T read) { record = std::move(read); }); });
    if (outcome == LoadOutcome::Loaded) return outcome;
    const bool isSaved = startAnew().has_value();
    return outcome == LoadOutcome::Missing && !isSaved ? LoadOutcome::NotCreated : outcome;
  }

  /// The deciphered text. Changes nothing, whatever state the file is in.
  Result<std::string> ReadText() const;
  /// On a failure the file is still whole.
  [[nodiscard]] Result<> Write(std::string_view text) const;

  void InjectFault(WriteFault fault) { fault_ = std::move(fault); }

 private:
  Result<std::string> Decipher(std::string bytes) const;

  std::filesystem::path path_;
  std::optional<DesCipher> cipher_;
  bool isUnread_ = false;
  WriteFault fault_;
};

}  // namespace dunmere
