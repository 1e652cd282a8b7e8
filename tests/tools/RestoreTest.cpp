/*
 * Follows a base between the server, the operator's desk and the files backup.json and
 * restore.json. The scene needs a login before it touches the server, a fetched base before it
 * writes a backup and a loaded file before it restores. The tests break that order step by step
 * and compare the server's stored text before and after, so that an unwanted write would show.
 */
#include "ToolDesk.h"
#include "apps/tools/restore/OnlineRestore.h"
#include "apps/tools/restore/Restorable.h"

namespace dunmere {
namespace {

// Text that does not parse, JSON that is no object and a day below 1 all give an empty result, so
// a caller has a single case to handle.
TEST(Restorable, OnlyABaseOfADayOrLaterMayStandInForAPlayers) {
  struct Case {
    const char* json;
    bool isRestorable;
  };
  for (const auto& [json, isRestorable] : {
           Case{R"({"day":1})", true},
           Case{R"({"day":12,"blts":40,"ppl":[]})", true},
           Case{"{}", false},
           Case{R"({"day":0,"blts":900})", false},
           Case{R"({"day":-3})", false},
           Case{"[]", false},
           Case{"null", false},
           Case{"", false},
           Case{R"({"day":)", false},
       }) {
    EXPECT_EQ(ReadRestorable(json).has_value(), isRestorable) << json;
  }
}

/// A player's base on the server, and the restore scene on the operator's desk.
class RestoreTest : public testing::Test {
 protected:
  RestoreTest() {
    // The scene sums this base up as day 7, 120 bullets, 3 details, one person and one gun, so
    // each number here returns in an expected text.
    KVMRJSON base{.day = 7, .blts = 120, .dtl = 3, .rms = 1};
    base.ppl.push_back({.name = "Olga", .id = "olga0001", .lvl = 2, .exp = "0.00"});
    base.guns.push_back({GunType::AK47, "olga0001", 80, 1});
    ann.SaveBase(base);
  }

  // Gives the stored text itself and not a parsed record, so that comparisons notice any change.
  std::string Cloud() { return server.Get({"kvmr", ann.UserId()}); }
  OnlineRestore& Tool() { return desk.Scene<OnlineRestore>(); }
  // The folder may not exist yet on a fresh desk, so it is made before the file is written.
  void WriteRestoreFile(std::string_view json) {
    std::filesystem::create_directories(desk.BotsFile("").parent_path());
    OrFatal(WriteFileAtomic(desk.BotsFile("restore.json"), json));
  }

  TestServer server;
  // No password is given here, so the account has the default one, which the scripts type as
  // "secret-1".
  Account ann{server, "ann"};
  Account bob{server, "bob"};
  ToolDesk desk{server, "restore"};
};

TEST_F(RestoreTest, BacksABaseUpAndRestoresAnOlderOne) {
  // The field must show one dot for each of the eight characters typed, not the text.
  ASSERT_TRUE(desk.Play(R"(type loginField ann
                           type passField secret-1
                           tap Login
                           expect get passField == {"text":"••••••••"})"));
  EXPECT_EQ(Tool().DebugText(), "Вход успешно выполнен!");
  ASSERT_TRUE(desk.Play("tap LoadOnlineData\nexpect audit == []"));
  EXPECT_EQ(Tool().DebugText(), "День: 7\nПатроны: 120\nДетали: 3\nЛюди: 1\nОружие: 1");
  desk.Shot("restore_loaded");
  ASSERT_TRUE(desk.Play("tap MakeBackup"));
  EXPECT_EQ(Tool().DebugText(), "Бэкап успешно выполнен!");
  // The backup holds exactly the text on the server, with nothing reformatted on the way.
  EXPECT_EQ(ReadFile(desk.BotsFile("backup.json")).value(), Cloud());

  // An older base, as a backup of days ago would be, goes back whole.
  KVMRJSON older{.day = 3, .blts = 60, .rms = 1};
  // People and guns are left out, so the restored base proves that the old one is replaced as a
  // whole: merged records would keep Olga and her rifle.
  WriteRestoreFile(ToJson(older));
  ASSERT_TRUE(desk.Play("tap LoadOfflineData"));
  EXPECT_EQ(Tool().DebugText(), "День: 3\nПатроны: 60\nДетали: 0\nЛюди: 0\nОружие: 0");
  ASSERT_TRUE(desk.Play("tap RestoreBackup"));
  EXPECT_EQ(Tool().DebugText(), "Данные восстановлены!");
  EXPECT_EQ(Cloud(), ToJson(older));
  // Restoring must not touch the backup made before it, which still has the base of day 7.
  EXPECT_EQ(OrFatal(ParseJson(ReadFile(desk.BotsFile("backup.json")).value()))["day"], 7) << "a file of its own";
}

TEST_F(RestoreTest, ARestoreFileWithoutABaseLeavesTheCloudBaseAsItWas) {
  const std::string before = Cloud();
  ASSERT_TRUE(desk.Play("type loginField ann\ntype passField secret-1\ntap Login"));
  // Missing, empty, a blank record, and a record of no day.
  for (const char* json : {"", "{}", R"({"day":0})", "nonsense"}) {
    // The empty text stands for a missing file: nothing is written in the first round, and no
    // earlier round has left a file.
    if (*json) WriteRestoreFile(json);
    ASSERT_TRUE(desk.Play("tap LoadOfflineData\ntap RestoreBackup"));
    EXPECT_EQ(Tool().DebugText(), "Нечего восстанавливать: файл не загружен.") << json;
    EXPECT_EQ(Cloud(), before) << json;
  }
  // A good file loaded earlier is forgotten when a later one fails.
  WriteRestoreFile(R"({"day":2})");
  ASSERT_TRUE(desk.Play("tap LoadOfflineData"));
  WriteRestoreFile("{}");
  // The day 2 base was valid and loaded. If the failed load kept it, this restore would overwrite
  // the cloud.
  ASSERT_TRUE(desk.Play("tap LoadOfflineData\ntap RestoreBackup"));
  EXPECT_EQ(Cloud(), before);
}

// Ann signs in and a valid file is loaded, so everything is ready for a restore when bob's sign-in
// fails. The failure has to end ann's session too, or the last tap would write into her base.
TEST_F(RestoreTest, AFailedSignInLeavesNobodyWhoseBaseCouldBeWritten) {
  WriteRestoreFile(R"({"day":2,"blts":5})");
  const std::string before = Cloud();
  ASSERT_TRUE(desk.Play(R"(type loginField ann
                           type passField secret-1
                           tap Login
                           tap LoadOfflineData
                           type loginField bob
                           type passField wrong-password
                           tap Login
                           tap RestoreBackup)"));
  EXPECT_EQ(Tool().DebugText(), "Нечего восстанавливать: вход не выполнен.");
  EXPECT_EQ(Cloud(), before);
  // Nothing may land under the login that was typed last, either.
  EXPECT_EQ(server.Get({"kvmr", bob.UserId()}), "");
  ASSERT_TRUE(desk.Play("tap LoadOnlineData"));
  EXPECT_EQ(Tool().DebugText(), Tr("oerrorauth", {"NotSignedIn"})) << "not a lost connection";
}

TEST_F(RestoreTest, NoBackupIsWrittenBeforeABaseIsFetchedNorTheLoginsPasswordShown) {
  // Signing in fetches nothing, so there is no base yet from which a backup could be made.
  ASSERT_TRUE(desk.Play("type loginField ann\ntype passField secret-1\ntap Login\ntap MakeBackup"));
  EXPECT_FALSE(std::filesystem::exists(desk.BotsFile("backup.json")));
  // An account without a base keeps the last base fetched; the backup is that one.
  ASSERT_TRUE(desk.Play("tap LoadOnlineData"));
  ASSERT_TRUE(desk.Play(R"(type loginField bob
                           type passField secret-1
                           tap Login
                           tap LoadOnlineData
                           tap MakeBackup)"));
  // Bob is signed in by now, yet the file matches ann's base, because his empty account did not
  // replace the one fetched before.
  EXPECT_EQ(ReadFile(desk.BotsFile("backup.json")).value(), Cloud());
  EXPECT_THAT(Tool().DebugText(), testing::Not(testing::HasSubstr("secret-1")));

  // A backup that cannot be written says so.
  std::filesystem::remove(desk.BotsFile("backup.json"));
  // A folder with something in it now has the backup's name, so no file can take its place.
  std::filesystem::create_directories(desk.BotsFile("backup.json") / "in-the-way");
  ASSERT_TRUE(desk.Play("tap MakeBackup"));
  EXPECT_THAT(Tool().DebugText(), testing::StartsWith("Бэкап не удался: "));
}

// A server is running, but the settings give the desk an empty address. The scene must say so at
// once, and a login must neither sign anybody in nor create a local database.
TEST(RestoreWithoutAServer, ItSaysSoAndStartsNoDatabaseOfItsOwn) {
  TestServer server;
  ToolDesk desk(server, "restore", {{"CloudDatabaseAddress", ""}});
  const std::string noServer = "Нет адреса сервера: CloudDatabaseAddress не задан в settings.json папки данных.";
  EXPECT_EQ(desk.Scene<OnlineRestore>().DebugText(), noServer);
  ASSERT_TRUE(desk.Play("type loginField ann\ntype passField secret-1\ntap Login"));
  EXPECT_EQ(desk.Cloud().UserId(), "");
  EXPECT_FALSE(desk.Cloud().IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(desk.Folder() / "online.db"));
}

}  // namespace
}  // namespace dunmere
