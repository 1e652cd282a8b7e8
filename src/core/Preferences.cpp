/*
 * Loads a flat JSON object into a map once, on construction, and writes the whole map back on
 * Save. Between the two, reads and changes touch memory only, so a change that is not followed by
 * Save is lost. Numbers are held as doubles, which represent every int exactly.
 */
#include "core/Preferences.h"

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Math.h"

namespace dunmere {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  const auto text = ReadFile(file_);
  if (!text) {
    // A missing file is normal on a first run and stays silent; other read errors are logged.
    if (!text.error().isMissing) Log("{}", text.error().message);
    return;
  }
  const Result<Json> json = ParseJson(*text);
  if (!json || !json->is_object()) {
    // Kept, so that the next save does not destroy what may still be read by hand.
    const auto aside = MoveAside(file_);
    Log("cannot use {}: {}; {}", file_.string(), json ? "it is not an object" : json.error(),
        aside ? "kept as " + aside->string() : aside.error());
    return;
  }
  for (const auto& [key, value] : json->items()) {
    // Values of other types, such as booleans or nested objects, are skipped and so vanish from
    // the file at the next Save.
    if (value.is_number()) values_[key] = value.get<double>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

// A key that holds a string counts as absent. Stored numbers are clamped to the range of int, so
// that the cast in GetInt is defined: 1e12 gives 2147483647. GetFloat gets the same limits.
double Preferences::GetNumber(std::string_view key, double absent) const {
  const auto found = values_.find(key);
  const double* number = found == values_.end() ? nullptr : std::get_if<double>(&found->second);
  return number ? std::clamp<double>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                : absent;
}

// The cast drops the fraction, so a stored 2.9 reads as 2.
int Preferences::GetInt(std::string_view key, int absent) const { return static_cast<int>(GetNumber(key, absent)); }

float Preferences::GetFloat(std::string_view key, float absent) const {
  return static_cast<float>(GetNumber(key, absent));
}

// Gives empty text both for a missing key and for one that holds a number.
std::string Preferences::GetString(std::string_view key) const {
  const auto found = values_.find(key);
  const std::string* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : "";
}

void Preferences::Save() const {
  Json json = Json::object();
  for (const auto& [key, value] : values_) std::visit([&](const auto& held) { json[key] = held; }, value);
  if (const Result<> written = WriteFileAtomic(file_, DumpJson(json)); !written) Log("{}", written.error());
}

}  // namespace dunmere
