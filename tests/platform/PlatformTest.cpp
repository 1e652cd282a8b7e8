/*
 * Checks the parts that stand in for a platform's services: stored logins, opened links, and
 * scores and saved slots kept on this machine. Those that store something get a temporary folder
 * of their own, and the tests look at the files there as well as at the answers.
 */
#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Folders.h"
#include "platform/credentials/FileCredentials.h"
#include "platform/games/LocalGames.h"
#include "platform/links/Links.h"
#include "support/TempFolder.h"
#include "ui/Canvas.h"

namespace dunmere {
namespace {

namespace fs = std::filesystem;

TEST(FileCredentialsTest, KeepsPasswordsOutOfSightAndLoginsOutOfFileNames) {
  const TempFolder folder;
  // Each login is stored through an object of its own, so the store below can find both only by
  // reading the folder, and the second write must keep the first login.
  ASSERT_TRUE(FileCredentials(folder.Path()).Store("../ada", "first secret"));
  ASSERT_TRUE(FileCredentials(folder.Path()).Store("bob", "other secret"));

  FileCredentials store(folder.Path());
  EXPECT_EQ(store.Find("../ada"), "first secret");
  for (const auto& file : fs::directory_iterator(folder.Path())) {
    // The data and key files share this stem; a file named after a login would not.
    EXPECT_EQ(file.path().stem(), "credentials");
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file)->find("secret"), std::string::npos);
  }

  store.Remove("../ada");
  EXPECT_EQ(store.Find("../ada"), std::nullopt);
  EXPECT_EQ(store.Find("bob"), "other secret");
  store.RemoveAll();
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(FileCredentialsTest, StartsAnewAfterDamageAndReportsARefusedWrite) {
  const TempFolder folder;
  FileCredentials store(folder.Path());
  // One file is spoilt in each round. The second round also shows that a login can be stored again
  // over the damage of the first.
  for (const char* damaged : {"credentials.data", "credentials.key"}) {
    ASSERT_TRUE(store.Store("ada", "secret"));
    ASSERT_EQ(store.Find("ada"), "secret");
    ASSERT_TRUE(WriteFileAtomic(folder / damaged, std::string(50, 'x')));
    EXPECT_EQ(store.Find("ada"), std::nullopt);
  }
  EXPECT_FALSE(FileCredentials(folder / "missing").Store("ada", "secret"));
}

TEST(LinksTest, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // The opener notes the address and reports success, so a false from Open means that the address
  // was turned down before it got here.
  const Links links([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url : {"", "file:///etc/passwd", "--help", "httpx://a", "https://a.invalid b"}) {
    EXPECT_FALSE(links.Open(url)) << url;
  }
  EXPECT_TRUE(links.Open("https://a.invalid/?q=1"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.invalid/?q=1"});
}

class LocalGamesTest : public testing::Test {
 protected:
  TempFolder folder;
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Settings settings = OrFatal(Settings::Load(AssetFolder(), folder.Path()));
  LocalGames games{canvas, settings, folder.Path()};
};

TEST_F(LocalGamesTest, KeepsTheBestScoresAndProgressOnceSignedIn) {
  // Refused before signing in, and the 99 must not turn up among the stored scores either.
  games.ReportScore("board", 99, [](bool isSuccess) { EXPECT_FALSE(isSuccess); });
  // Valid JSON, but a number stands where the progress belongs. Signing in sets the file aside
  // under another name and starts with new standings.
  ASSERT_TRUE(WriteFileAtomic(folder / "standings.json", R"({"progress":7})"));
  games.SignIn();
  EXPECT_TRUE(fs::exists(folder / "standings.json.damaged"));

  const auto succeeds = [](bool isSuccess) { EXPECT_TRUE(isSuccess); };
  // Of these seven, the repeated 9 counts once and the 1 drops off the end, which leaves 9, 7, 5,
  // 3, 2.
  for (const int score : {3, 9, 9, 1, 5, 7, 2}) games.ReportScore("board", score, succeeds);
  // The later 40 must not lower the 100.
  for (const float percent : {100.f, 40.f}) games.ReportProgress("feat", percent, succeeds);

  const Standings stored = OrFatal(Standings::Load(folder / "standings.json"));
  EXPECT_EQ(stored.ScoresOf("board"), (std::vector{9, 7, 5, 3, 2}));
  EXPECT_EQ(stored.ProgressOf("feat"), 100);
}

TEST_F(LocalGamesTest, RefusesASlotNameThatIsAPath) {
  games.SignIn();
  // Starts as Success, so the test also fails if the callback has not run by the time CommitSlot
  // returns.
  SlotStatus status = SlotStatus::Success;
  games.CommitSlot({"../escape"}, "bytes", [&](SlotStatus given, const SavedGame&) { status = given; });
  EXPECT_EQ(status, SlotStatus::BadName);
}

}  // namespace
}  // namespace dunmere
