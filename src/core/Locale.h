#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"

namespace dunmere {

class Preferences;

struct DescriptionItem {
  std::string language;
  std::string descriptionItem;
};

struct Description {
  std::string descriptionCode;
  std::vector<DescriptionItem> descriptionItems;
};

/// The content of the text resource "Langbase".
struct DescriptionsData {
  std::vector<Description> descriptions;

  /// Reads text/Langbase.json of the asset folder.
  static Result<DescriptionsData> Load(const std::filesystem::path& assetFolder);
};

/// The current language and every text in it. The game's one piece of process-wide state; main thread only.
class Locale {
 public:
  enum class Lang { RU, EN, DE, FR, IT, ES, PT };
  static constexpr std::array<std::string_view, 7> kCodes = {"RU", "EN", "DE", "FR", "IT", "ES", "PT"};
  static std::string_view CodeOf(Lang language) { return kCodes[static_cast<int>(language)]; }

  static inline Lang currentLanguage = Lang::RU;

  /// Takes the language from the preference "Lang"; on a first run from `systemLanguage` ("de_AT.UTF-8"), and stores
  /// it.
  static void Init(Preferences& preferences, std::string_view systemLanguage);
  static void LoadLocalDescriptionData(DescriptionsData data);

  /// Texts already on screen stay as they are.
  static void SetLocale(Lang language) { currentLanguage = language; }
  /// Also has every caption that shows a code look it up again.
  static void ReloadLang(Lang language);
  /// Changes whenever captions should look their codes up again.
  static int Revision();

  /// The code itself when there is no text for it.
  static std::string GetDescription(std::string_view code);
  /// The codes that were asked for in vain since the last call, for finding forgotten texts.
  static std::vector<std::string> TakeMissingCodes();
};

/// The text of a code in the current language.
inline std::string Tr(std::string_view code) { return Locale::GetDescription(code); }

/// The same for a text with places for values: "{0}", "{1}" and so on.
std::string Tr(std::string_view code, const std::vector<std::string>& values);

}  // namespace dunmere
