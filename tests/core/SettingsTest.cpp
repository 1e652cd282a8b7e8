/*
 * Checks how settings, preferences and the language are loaded and kept. Settings join the shipped
 * assets with a file in the data folder, while preferences are written back to the data folder.
 * Each test uses a temporary data folder, but the current language is shared by the whole program,
 * so the language tests set it before they read it.
 */
#include "core/Settings.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Folders.h"
#include "core/Locale.h"
#include "core/Preferences.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

TEST(Settings, TheDataFolderOverridesTheShippedValues) {
  const TempFolder data;
  ASSERT_TRUE(WriteFileAtomic(data / "settings.json", R"({"CloudDatabaseAddress": "ws://host:1"})"));
  const auto settings = Settings::Load(AssetFolder(), data.Path());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Text("CloudDatabaseAddress"), "ws://host:1");
  // The file in the data folder names only the address, so this value must still come from the
  // assets.
  EXPECT_EQ(settings->Text("BaseFileKey").size(), 8u);
}

TEST(Settings, TheOperatorsSecretsComeOnlyFromTheDataFolder) {
  const TempFolder data;
  const auto shipped = Settings::Load(AssetFolder(), data.Path());
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->Unshipped("CleanerAdminPassword"), std::nullopt);

  ASSERT_TRUE(WriteFileAtomic(data / "settings.json",
                              R"({"CleanerAdminLogin": "cleaner", "CleanerAdminPassword": "0123456789"})"));
  const auto own = Settings::Load(AssetFolder(), data.Path());
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Unshipped("CleanerAdminLogin"), "cleaner");
  EXPECT_EQ(own->Unshipped("CleanerAdminPassword"), "0123456789");

  // A shipped file that held one would give it to every copy of the game.
  const TempFolder assets;
  ASSERT_TRUE(WriteFileAtomic(assets / "settings.json", R"({"CleanerAdminPassword": "0123456789"})"));
  // The data folder still holds its own login and password from above, yet loading fails: a
  // password in the assets is an error and is not merely overridden.
  EXPECT_FALSE(Settings::Load(assets.Path(), data.Path()));
}

TEST(Settings, AMalformedFileIsNamed) {
  const TempFolder data;
  // A text cut short, valid JSON that is not an object, and a value of the wrong type.
  for (const char* text : {"{", "[]", R"({"BaseFileKey": 5})"}) {
    ASSERT_TRUE(WriteFileAtomic(data / "settings.json", text));
    const auto settings = Settings::Load(AssetFolder(), data.Path());
    ASSERT_FALSE(settings) << text;
    EXPECT_THAT(settings.error(), testing::HasSubstr((data / "settings.json").string()));
  }
}

TEST(Locale, AFirstRunStoresTheSystemLanguageAndLaterRunsKeepIt) {
  // Only the language part counts, so de_AT gives DE, and a language without a translation, such
  // as uk_UA, gives EN.
  const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "DE"}, {"uk_UA", "EN"}, {"", "EN"}};
  for (const auto& [system, code] : cases) {
    const TempFolder data;
    Preferences first(data / "preferences.json");
    Locale::Init(first, system);
    // Reads the file anew, as a second run would. Init must have saved the choice itself, or ru_RU
    // would be considered here.
    Preferences second(data / "preferences.json");
    Locale::Init(second, "ru_RU");
    EXPECT_EQ(Locale::CodeOf(Locale::currentLanguage), code);
  }
}

TEST(Preferences, ADamagedFileIsKeptBeforeItIsReplaced) {
  const TempFolder data;
  // Both rounds share one folder. The second copy must take the name ending in -2, because the
  // first one is still there and may not be overwritten.
  for (const std::string damaged : {"{\"Lang\":", "[1]"}) {
    ASSERT_TRUE(WriteFileAtomic(data / "preferences.json", damaged));
    Preferences preferences(data / "preferences.json");
    EXPECT_FALSE(preferences.Has("Lang"));
    preferences.SetString("Lang", "DE");
    preferences.Save();
    EXPECT_EQ(Preferences(data / "preferences.json").GetString("Lang"), "DE");
    EXPECT_EQ(ReadFile(data / (damaged == "[1]" ? "preferences.json.damaged-2" : "preferences.json.damaged")).value(),
              damaged);
  }
}

TEST(Locale, FallsBackToTheCodeAndFillsPlaces) {
  Locale::LoadLocalDescriptionData({{{"page", {{"EN", "Page {1} of {0}"}}}}});
  Locale::SetLocale(Locale::Lang::EN);
  // The first argument fills {0} and the second fills {1}. The text put in is not searched for
  // places again, so the {0} inside it stays.
  EXPECT_EQ(Tr("page", {"9", "{0}"}), "Page {0} of 9");
  Locale::SetLocale(Locale::Lang::PT);
  // A missing translation gives the code itself and not the English text.
  EXPECT_EQ(Tr("page"), "page");
}

}  // namespace
}  // namespace dunmere
