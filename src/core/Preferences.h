#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace dunmere {

/// The player's small choices (language, volumes, tutorials seen), kept in one file of the data folder.
class Preferences {
 public:
  /// A missing or damaged file gives no preferences, as on a first run.
  explicit Preferences(std::filesystem::path file);

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int absent = 0) const;
  float GetFloat(std::string_view key, float absent = 0) const;
  std::string GetString(std::string_view key) const;

  void SetInt(const std::string& key, int value) { values_[key] = static_cast<double>(value); }
  void SetFloat(const std::string& key, float value) { values_[key] = static_cast<double>(value); }
  void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void DeleteAll() { values_.clear(); }

  /// A failure is only logged: nothing that is lost here is worth interrupting the player for.
  void Save() const;

 private:
  double GetNumber(std::string_view key, double absent) const;

  std::filesystem::path file_;
  std::map<std::string, std::variant<double, std::string>, std::less<>> values_;
};

}  // namespace dunmere
