/*
 * Builds the main menu on a temporary data folder with a saved record and checks what it leaves on
 * disk. The fixture saves the record before any menu exists; a test then constructs a MainMenu,
 * may click its buttons by name, and calls Reload to see the files as the menu left them. The menu
 * gets only the carrier, so files and the carrier's services are the link between it and the
 * fixture's records.
 */
#include "shell/menu/MainMenu.h"

#include <fstream>

#include "support/TempFolder.h"
#include "support/WorldTest.h"
#include "ui/widgets/Button.h"

namespace dunmere {
namespace {

class MainMenuTest : public WorldTest {
 protected:
  MainMenuTest() {
    engine.atlases.allowsPreloading = false;
    xml.kvmrxml = {.noads = true, .newhighscore = true, .day = 9, .totalkilled = 1000, .highscore = 70};
    json.offscore = {.score = 420, .highscore = true};
    EXPECT_TRUE(xml.Save() && json.SaveScore());
  }

  void Reload() {
    EXPECT_EQ(xml.Load(), LoadOutcome::Loaded);
    EXPECT_EQ(json.LoadScore(), LoadOutcome::Loaded);
  }
  // The assertion returns from this helper only: a missing button fails the test, but the clicks
  // after it are still tried.
  void Click(std::string_view name) {
    auto* button = dynamic_cast<ui::Button*>(canvas.Find(name));
    ASSERT_TRUE(button) << name;
    button->Click();
  }

  TempFolder data;
  ManualClock clock{DateTime{}};
  ui::Canvas canvas{engine};
  Carrier carrier{engine, canvas, {AssetFolder(), data.Path(), clock, "en", true, [](auto) { return true; }}};
  XML xml{data.Path(), carrier.settings};
  OnlineJSON json{data.Path(), carrier.settings, carrier.tables.names, clock, engine.random};
};

TEST_F(MainMenuTest, RepeatsReportsUntilTheServiceConfirmsThem) {
  // A file in place of its folder keeps the service from signing in.
  std::ofstream(data / "games-service").put('x');
  // Constructing the menu is enough to complete achievements and try to report them, so a
  // temporary will do.
  MainMenu{carrier};
  Reload();
  // Refers to the member of xml, so it shows the new values after each Reload.
  const KVMRXML& record = xml.kvmrxml;
  EXPECT_TRUE(record.ach1complete && record.ach5complete && record.newhighscore && json.offscore.highscore);
  EXPECT_FALSE(record.ach1sent || record.ach5sent);

  std::filesystem::remove(data / "games-service");
  MainMenu{carrier};
  Reload();
  EXPECT_TRUE(record.ach1sent && record.ach5sent);
  // The 1000 kills complete the first and fifth achievements; with no deaths recorded the second
  // is not due, so it must not be sent.
  EXPECT_FALSE(record.ach2sent || record.newhighscore || json.offscore.highscore);
}

TEST_F(MainMenuTest, ClearDataTakesAccountsAndPasswordsButNotTheLifetimeTotals) {
  std::ofstream(data / "accounts.json") << "{}";
  ASSERT_TRUE(carrier.platform.credentials->Store("ann", "secret"));
  const MainMenu menu(carrier);
  for (const char* name : {"OpenSettings", "OpenClearData", "ClearData"}) Click(name);

  EXPECT_FALSE(exists(data / "accounts.json") || json.scoreFile.Exists() || carrier.preferences.Has("MusicVol"));
  EXPECT_FALSE(carrier.platform.credentials->Find("ann"));
  EXPECT_EQ(xml.Load(), LoadOutcome::Loaded);
  EXPECT_EQ(xml.kvmrxml.day, 1);
  EXPECT_EQ(xml.kvmrxml.totalkilled, 1000);
}

TEST_F(MainMenuTest, CharacterNeedsANameAndIsSavedBeforeTheSceneChanges) {
  const MainMenu menu(carrier);
  // Without a name CharComplete brings up a warning, which WarningOK closes, and no scene change
  // may have begun.
  for (const char* name : {"OpenMode", "StartGame", "CharComplete", "WarningOK"}) Click(name);
  EXPECT_FALSE(engine.IsChangingScene());

  for (const char* name : {"RandomData", "CharComplete"}) Click(name);
  EXPECT_EQ(engine.TakeNextScene(), "Loading");
  // The next scene has been named but has not run, so a name found on disk was saved by the menu
  // itself.
  Reload();
  EXPECT_TRUE(xml.kvmrxml.player.Name);
}

}  // namespace
}  // namespace dunmere
