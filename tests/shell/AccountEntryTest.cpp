/*
 * Plays account creation and sign-in through the game's own screens against a test server, then
 * checks what the server, the accounts file and the scene hold. The fixture's helpers build on one
 * another: registering needs the panel that StartRegistering opens, and SignIn needs an account
 * already made. Warnings are compared by their translated text and closed, so that the next step
 * starts from a clear screen.
 */
#include <gtest/gtest.h>

#include "Playtest.h"
#include "core/Locale.h"
#include "core/Version.h"
#include "data/records/RecordJson.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// The real game against a real server, on its way to the registration panel.
class AccountEntryTest : public testing::Test {
 protected:
  void Play(const std::string& script) {
    const Result<> played = playtest.RunScript(script);
    EXPECT_TRUE(played) << played.error();
  }
  void OpenOnline() { Play("wait 1\ntap OpenMode\ntap OpenOnline"); }
  void StartRegistering() {
    OpenOnline();
    Play("tap CloudAccsLoadNo");
  }
  void Register(const std::string& password, const std::string& nick = "Ada") {
    Play("type loginField ada\ntype passField " + password + "\ntype nickField " + nick + "\ntap RegUser\nwait 0.5");
  }
  // The warning has one second to appear, and the layout audit must find nothing while it is up.
  // Escape then closes it, as it could otherwise stand in the way of the caller's next tap.
  void ExpectWarning(std::string_view code) {
    Play("until warningText 1\nexpect audit == []");
    if (const ui::Widget* warning = playtest.player.Find("warningText")) EXPECT_EQ(warning->Text(), Tr(code));
    Play("key Escape");
  }
  Carrier& GetCarrier() { return playtest.player.GetGame().carrier; }
  std::string SignIn() {
    Play("tap StartOnline\nuntil percents 1");
    return GetCarrier().cloud.UserId();
  }

  TestServer server;
  TempFolder folder;
  // Members are built in order of declaration: the server and the folder must exist before
  // PointHere uses them, and the game below starts only after that.
  Settings settings = server.PointHere(folder.Path());
  Playtest playtest{{folder.Path()}};
};

TEST_F(AccountEntryTest, AKnownLoginNeedsItsPasswordAndKeepsItsProfileAndBase) {
  StartRegistering();
  Register("short");
  ExpectWarning("oerrorpass");
  // A refused registration must leave nothing on disk.
  EXPECT_FALSE(std::filesystem::exists(folder / "accounts.json"));
  Play("choose countryDrop 2");
  Register("secret12");
  const std::string id = SignIn();
  const std::string base = server.Get({"kvmr", id});
  EXPECT_EQ(OrFatal(FromJson<KVMRJSON>(base)).blts, 200);

  Play("restart");
  OpenOnline();
  Play("tap OpenReg");
  Register("another one");
  ExpectWarning("oerrorlogin");
  Register("secret12", "Eve");
  EXPECT_EQ(server.Get({"kvmr", id}), base);
  const OnlineUser profile = OrFatal(FromJson<OnlineUser>(server.Get({"users", id})));
  EXPECT_EQ(profile.nick, "Ada");
  EXPECT_EQ(profile.cntr, 2);
  // The second entry has country 0 because no country was chosen after the restart. The nick Eve
  // stays local, and both passwords are written empty.
  EXPECT_EQ(*ReadFile(folder / "accounts.json"), R"({"users":[{"nick":"Ada","login":"ada","pass":"","country":2},)"
                                                 R"({"nick":"Eve","login":"ada","pass":"","country":0}]})");
}

TEST_F(AccountEntryTest, TheAccountJustMadeIsTheOneChosenToPlay) {
  StartRegistering();
  Register("secret12");
  Play(
      "expect get loginDrop == {\"text\":\"Ada\"}\ntap OpenReg\ntype loginField bob\ntype passField secret34\n"
      "type nickField Bob\ntap RegUser\nwait 0.5\nexpect get loginDrop == {\"text\":\"Bob\"}");
  const std::string id = SignIn();
  EXPECT_EQ(OrFatal(FromJson<OnlineUser>(server.Get({"users", id}))).nick, "Bob");
}

TEST_F(AccountEntryTest, EachRefusedSignInCanBeTriedAgain) {
  StartRegistering();
  Register("secret12");
  CredentialStore& credentials = *GetCarrier().platform.credentials;

  // Replacing only the stored password makes the server refuse a login that it knows.
  ASSERT_TRUE(credentials.Store("ada", "outdated"));
  Play("tap StartOnline");
  ExpectWarning("oerrorlogin");
  ASSERT_TRUE(credentials.Store("ada", "secret12"));

  server.Stop();
  Play("tap StartOnline");
  ExpectWarning("onoconnection");
  server.Restart();

  server.Put({"va"}, "999.5");
  Play("tap StartOnline");
  ExpectWarning("oversion");
  // The matching version has to be back before SignIn, or the refusal just tested would repeat.
  server.Put({"va"}, kVersion);
  EXPECT_NE(SignIn(), "");
  EXPECT_EQ(GetCarrier().loader.leveltype, LevelType::OnlineHome);
}

TEST_F(AccountEntryTest, ADamagedAccountsFileIsKeptAsideAndCountsAsAbsent) {
  ASSERT_TRUE(WriteFileAtomic(folder / "accounts.json", R"({"users":[)"));
  StartRegistering();
  EXPECT_TRUE(playtest.player.Find("regPanel"));
  EXPECT_TRUE(std::filesystem::exists(folder / "accounts.json.damaged"));
}

}  // namespace
}  // namespace dunmere
