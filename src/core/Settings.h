#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/Result.h"

namespace dunmere {

/// Values that an operator may change without a new build. Every name has a shipped value in assets/settings.json,
/// except the operator's own secrets, which only the data folder's settings.json can give.
class Settings {
 public:
  /// The shipped settings.json with the data folder's, if there is one, over it.
  static Result<Settings> Load(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder);

  const std::string& Text(std::string_view name) const;
  bool Flag(std::string_view name) const;
  /// One of the operator's values that ship with none; nothing when the data folder gives none either.
  std::optional<std::string> Unshipped(std::string_view name) const;

 private:
  using Value = std::variant<std::string, bool>;

  Result<> Merge(const std::filesystem::path& file, bool isShipped);
  template <class T>
  const T& Get(std::string_view name) const;

  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> unshipped_;
};

}  // namespace dunmere
