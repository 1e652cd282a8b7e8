/*
 * Runs copies to and from a local games service and checks the message shown, the slots and the
 * local files. Copy and FetchBase start an operation and pass to Outcome, which reads its message
 * and then plays frames. The service keeps its slots as .slot files in the same temporary folder
 * as the local data, so a test can read or block them through the file system. Signing in comes
 * first, or a copy ends in clerrauth and a fetch in clerrconn.
 */
#include "shell/accounts/CloudCopy.h"

#include "data/records/Countries.h"

#include <gtest/gtest.h>

#include "core/Folders.h"
#include "platform/credentials/FileCredentials.h"
#include "platform/games/LocalGames.h"
#include "support/TempFolder.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOldAccounts = R"({"users":[{"nick":"Ada","login":"ada","pass":"secret12","country":999}]})";

/// No texts are loaded, so each message is its code.
class CloudCopyTest : public testing::Test {
 protected:
  CloudCopyTest() {
    Locale::LoadLocalDescriptionData({});
    fs::create_directory(folder / "store");
  }

  /// Waits until the message has gone.
  std::string Outcome() {
    // Read before the frames run, because the box with this text is expected to be gone after
    // them.
    const std::string message = canvas.Find("cloudInfo")->Text();
    for (int frame = 0; frame < 4 * Time::kFramesPerSecond; ++frame) {
      engine.time.BeginFrame();
      canvas.Update();
    }
    EXPECT_FALSE(canvas.HasModal());
    return message;
  }
  std::string Copy() { return copy.SaveToCloud(), Outcome(); }
  std::string FetchBase() {
    return copy.LoadFromCloud(CloudCopy::Slot::Base, [this] { ++fetched; }), Outcome();
  }
  std::string Slot(const std::string& name) { return ReadFile(folder / (name + ".slot")).value_or(""); }

  TempFolder folder;
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Settings settings = OrFatal(Settings::Load(AssetFolder(), folder.Path()));
  LocalGames games{canvas, settings, folder.Path()};
  FileCredentials credentials{folder / "store"};
  AccountsFile accounts{folder.Path(), credentials};
  SaveFile baseFile{folder / "kvmr.data", settings, "BaseFileKey"};
  CloudCopy copy{canvas, games, accounts, baseFile};
  int fetched = 0;
};

TEST_F(CloudCopyTest, APlainPasswordIsNeitherLostNorCopied) {
  games.SignIn();
  ASSERT_TRUE(accounts.file.Write(kOldAccounts));
  // Without this folder the credentials cannot take the password, so the copy must stop with the
  // password still in the local file and no slot written.
  fs::remove(folder / "store");
  EXPECT_EQ(Copy(), "clerrsave");
  EXPECT_EQ(Slot("accounts"), "");
  EXPECT_NE(accounts.file.ReadText()->find("secret12"), std::string::npos);
  EXPECT_EQ(accounts.PasswordOf(accounts.Users().at(0)), "secret12");
  // A country this version does not know is none, rather than the last of the table.
  EXPECT_EQ(accounts.Users().at(0).country, kNoCountry);

  fs::create_directory(folder / "store");
  EXPECT_EQ(Copy(), "cloksave");
  EXPECT_EQ(Slot("accounts"), accounts.file.ReadText());
  EXPECT_NE(Slot("accounts").find(R"("login":"ada","pass":"")"), std::string::npos);
  EXPECT_EQ(credentials.Find("ada"), "secret12");
  // No base file was written in this test, so the copy succeeds with the accounts alone.
  EXPECT_FALSE(fs::exists(folder / "kvmr.slot"));
}

TEST_F(CloudCopyTest, ADamagedBaseLeavesTheSlotToRestoreFrom) {
  games.SignIn();
  ASSERT_TRUE(baseFile.Write(R"({"day":7})"));
  const std::string good = *ReadFile(baseFile.Path());
  EXPECT_EQ(Copy(), "cloksave");

  // The text breaks off inside the object: the copy refuses it, and the slot keeps day 7 from the
  // copy before.
  ASSERT_TRUE(baseFile.Write(R"({"day":)"));
  EXPECT_EQ(Copy(), "clerrsave");
  EXPECT_EQ(Slot("kvmr"), R"({"day":7})");

  // The fetch now fails while writing, and the local file must keep its previous text, even a
  // damaged one.
  baseFile.InjectFault([](WriteStep step) { return step == WriteStep::Write; });
  EXPECT_EQ(FetchBase(), "clerrload");
  EXPECT_EQ(baseFile.ReadText(), R"({"day":)");
  baseFile.InjectFault({});
  EXPECT_EQ(FetchBase(), "clokload");
  EXPECT_EQ(*ReadFile(baseFile.Path()), good);
  EXPECT_EQ(fetched, 1);
}

TEST_F(CloudCopyTest, TellsEachFailureOfTheService) {
  EXPECT_EQ(Copy(), "clerrauth");
  EXPECT_EQ(FetchBase(), "clerrconn: NotSignedIn");
  games.SignIn();
  EXPECT_EQ(FetchBase(), "clerrno");
  EXPECT_FALSE(baseFile.Exists());

  // A folder in the place of the slot file makes both writing and reading the slot fail.
  fs::create_directory(folder / "kvmr.slot");
  ASSERT_TRUE(baseFile.Write("{}"));
  EXPECT_EQ(Copy(), "clerrsave: StorageError");
  EXPECT_EQ(FetchBase(), "clerrload: StorageError");
  EXPECT_EQ(fetched, 0);
}

TEST_F(CloudCopyTest, ASecondOperationIsIgnoredWhileOneRuns) {
  games.SignIn();
  ASSERT_TRUE(baseFile.Write("{}"));
  copy.SaveToCloud();
  // The save is still running, so the fetch is dropped: the message found is the save's, and the
  // callback does not run.
  EXPECT_EQ(FetchBase(), "cloksave");
  EXPECT_EQ(fetched, 0);
}

}  // namespace
}  // namespace dunmere
