/*
 * Runs the store through a scripted playtest on a temporary folder: a purchase made while saving
 * is impossible, then one made when it works again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Playtest.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

TEST(OnlineStore, GrantsAgainAfterAFailedSaveOfTheLocalFile) {
  TempFolder folder;
  Playtest playtest({.dataFolder = folder.Path()});
  const auto play = [&playtest](std::string_view script) {
    const Result<> played = playtest.RunScript(script);
    ASSERT_TRUE(played) << played.error();
  };
  play(R"(base {"isd":false,"day":5,"blts":10,"dtl":0}
      enter OfflineHome
      until nextdayButton 5
      until storeButton
      tap storeButton)");

  // A folder where the base file should be makes every save fail.
  const std::filesystem::path baseFile = folder / "kvmr.data";
  std::filesystem::remove(baseFile);
  // The old file has to go first, as a folder cannot take the path of an existing file. The entry
  // inside keeps a plain remove from deleting it.
  std::filesystem::create_directories(baseFile / "in the way");
  play(R"(tap BuyBullets1000
      tap PurchaseYes
      wait 0.2
      expect get warningText == {"visible":true})");
  EXPECT_EQ(playtest.player.Record()->blts, 10);

  std::filesystem::remove_all(baseFile);
  // The stored 1010 is the 10 at the start plus the 1000 bought during the failure, so the later
  // save brings both purchases.
  play(R"(tap WarningClose
      tap BuyDetails10
      tap PurchaseYes
      wait 0.2
      expect stored == {"blts":1010,"dtl":10})");
}

}  // namespace
}  // namespace dunmere
