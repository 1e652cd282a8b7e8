/*
 * Holds the loaded texts and looks them up by code in the current language. Load turns the asset
 * file into plain data, LoadLocalDescriptionData indexes it by code, and GetDescription and Tr
 * read that index. Until it is filled, every lookup gives back the code itself. The index, the
 * revision counter and the list of missing codes are unguarded globals, which is why one thread
 * must do all the calls.
 */
#include "core/Locale.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/Json.h"
#include "core/Preferences.h"
#include "core/Text.h"

namespace dunmere {
namespace {

// The hash and std::equal_to<> let Find search with a string_view without building a string.
std::unordered_map<std::string, Description, TextHash, std::equal_to<>> m_descriptions;
int revision = 0;

// Caps the list; further codes go unrecorded until TakeMissingCodes empties it.
constexpr std::size_t kMostMissingCodes = 50;
std::vector<std::string> missingCodes;

// The position in kCodes becomes the enum value, so both lists must keep the same order. Case
// matters: "DE" is found, "de" is not.
std::optional<Locale::Lang> LanguageOf(std::string_view code) {
  const auto found = std::ranges::find(Locale::kCodes, code);
  if (found == Locale::kCodes.end()) return std::nullopt;
  return static_cast<Locale::Lang>(found - Locale::kCodes.begin());
}

// The pointer leads into m_descriptions and dies when new data is loaded. A code that is known but
// lacks the current language also gives null.
const std::string* Find(std::string_view code) {
  const auto found = m_descriptions.find(code);
  if (found == m_descriptions.end()) return nullptr;
  for (const DescriptionItem& item : found->second.descriptionItems) {
    if (item.language == Locale::CodeOf(Locale::currentLanguage)) return &item.descriptionItem;
  }
  return nullptr;
}

}  // namespace

Result<DescriptionsData> DescriptionsData::Load(const std::filesystem::path& assetFolder) {
  const auto file = assetFolder / "text/Langbase.json";
  const Result<Json> json = ReadJsonFile(file);
  if (!json) return Failure(json.error());
  try {
    DescriptionsData data;
    // Absent fields fall back to empty ones, while a value of the wrong type throws and is
    // reported as damage below.
    for (const Json& entry : json->value("descriptions", Json::array())) {
      Description& description = data.descriptions.emplace_back(Description{entry.value("descriptionCode", "")});
      for (const Json& item : entry.value("descriptionItems", Json::array())) {
        description.descriptionItems.push_back({item.value("language", ""), item.value("descriptionItem", "")});
      }
    }
    return data;
  } catch (const Json::exception& error) {
    return Failure(file.string() + " is damaged: " + error.what());
  }
}

void Locale::Init(Preferences& preferences, std::string_view systemLanguage) {
  if (const std::string stored = preferences.GetString("Lang"); !stored.empty()) {
    // An unknown stored code leaves the language as it was and is not overwritten.
    SetLocale(LanguageOf(stored).value_or(currentLanguage));
    return;
  }
  // "de_AT.UTF-8" is cut to "de" and raised to "DE". A name such as "C" matches nothing and gives
  // English.
  SetLocale(LanguageOf(ToUpper(systemLanguage.substr(0, systemLanguage.find_first_of("_-.@")))).value_or(Lang::EN));
  preferences.SetString("Lang", std::string(CodeOf(currentLanguage)));
  preferences.Save();
}

void Locale::LoadLocalDescriptionData(DescriptionsData data) {
  m_descriptions.clear();
  for (Description& description : data.descriptions) {
    std::string code = description.descriptionCode;
    // emplace keeps the first entry when a code occurs twice.
    m_descriptions.emplace(std::move(code), std::move(description));
  }
  ++revision;
}

void Locale::ReloadLang(Lang language) {
  SetLocale(language);
  // SetLocale alone does not raise the counter, so captions that compare revisions would keep
  // their old text.
  ++revision;
}

int Locale::Revision() { return revision; }

std::string Locale::GetDescription(std::string_view code) {
  if (const std::string* text = Find(code)) return *text;
  // The search for duplicates is linear, but over 50 codes at most.
  if (!code.empty() && missingCodes.size() < kMostMissingCodes && std::ranges::count(missingCodes, code) == 0) {
    missingCodes.emplace_back(code);
  }
  return std::string(code);
}

std::vector<std::string> Locale::TakeMissingCodes() { return std::exchange(missingCodes, {}); }

std::string Tr(std::string_view code, const std::vector<std::string>& values) {
  const std::string pattern = Tr(code);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool isPlace = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // A character below '0' wraps to a huge index and fails the comparison. At the last position
    // pattern[i + 1] is the string's terminating zero, which may be read.
    if (const std::size_t index = pattern[i + 1] - '0'; isPlace && index < values.size()) {
      // Inserted values are not searched for places. "{0} of {1}" with "3" and "5" gives "3 of 5",
      // while "{7}" would stay as written.
      text += values[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace dunmere
