/*
 * Reads the operator's settings in two layers, the shipped file first and the data folder's over
 * it, so the first layer decides which names exist and which type each has. Load runs Merge once
 * per layer and stops at the first failure. The names in kUnshipped go to a map of their own,
 * which Unshipped reads, while Text and Flag see the other names through Get.
 */
#include "core/Settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "core/Log.h"

namespace dunmere {
namespace {

/// The account that the operator's chat cleaner signs in to. A password in the shipped file would be in every copy
/// of the game.
constexpr std::string_view kUnshipped[] = {"CleanerAdminLogin", "CleanerAdminPassword"};

}  // namespace

Result<Settings> Settings::Load(const std::filesystem::path& assetFolder, const std::filesystem::path& dataFolder) {
  Settings settings;
  Result<> merged = settings.Merge(assetFolder / "settings.json", true);
  std::error_code unknown;
  // When exists cannot tell, as in a folder that may not be searched, the merge is still tried, so
  // that the operator's values are not skipped in silence.
  if (const auto own = dataFolder / "settings.json"; merged && (std::filesystem::exists(own, unknown) || unknown)) {
    merged = settings.Merge(own, false);
  }
  if (!merged) return Failure(merged.error());
  return settings;
}

Result<> Settings::Merge(const std::filesystem::path& file, bool isShipped) {
  const Result<Json> json = ReadJsonFile(file);
  if (!json) return Failure(json.error());
  if (!json->is_object()) return Failure(file.string() + " must hold one JSON object");

  for (const auto& [name, value] : json->items()) {
    const auto shipped = values_.find(name);
    const bool isUnshipped = std::ranges::count(kUnshipped, name) > 0;
    if (isShipped && isUnshipped) return Failure(fmt::format("{}: \"{}\" must not ship", file.string(), name));
    if (isUnshipped) {
      if (!value.is_string()) return Failure(fmt::format("{}: \"{}\" must be a text", file.string(), name));
      unshipped_[name] = value.get<std::string>();
      continue;
    }
    if (!isShipped && shipped == values_.end()) {
      Log("{}: there is no setting \"{}\"", file.string(), name);
      continue;
    }
    // The shipped value fixes the type, and the operator's must match it. isShipped is tested
    // first because a name new in the shipped file has no entry to look into.
    const bool isFlag = isShipped ? value.is_boolean() : std::holds_alternative<bool>(shipped->second);
    if (isFlag ? !value.is_boolean() : !value.is_string()) {
      return Failure(fmt::format("{}: \"{}\" must be {}", file.string(), name, isFlag ? "true or false" : "a text"));
    }
    values_[name] = isFlag ? Value(value.get<bool>()) : Value(value.get<std::string>());
  }
  return {};
}

// A setting of the other type fails like a missing one: Flag throws for a name that holds a text.
template <class T>
const T& Settings::Get(std::string_view name) const {
  const auto found = values_.find(name);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  if (!value) throw FatalError(fmt::format("the shipped settings.json lacks \"{}\"", name));
  return *value;
}

const std::string& Settings::Text(std::string_view name) const { return Get<std::string>(name); }
bool Settings::Flag(std::string_view name) const { return Get<bool>(name); }

std::optional<std::string> Settings::Unshipped(std::string_view name) const {
  const auto found = unshipped_.find(name);
  return found == unshipped_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace dunmere
