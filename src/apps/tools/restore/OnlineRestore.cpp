/*
 * Moves a player's base between the cloud and two files, through two separate slots. Load online
 * fills `onlinejson`, which MakeBackup writes to the backup file; Load offline fills `localjson`
 * from the restore file, which RestoreBackup sends to the signed-in account. The files differ, so
 * a new backup isn't what the next restore reads unless the operator puts it there. Requests run
 * in routines that hold a wait until they end.
 */
#include "apps/tools/restore/OnlineRestore.h"

#include <fmt/format.h>

#include "apps/tools/console/OperatorCloud.h"
#include "apps/tools/restore/Restorable.h"
#include "core/Files.h"
#include "core/Log.h"
#include "data/records/RecordJson.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

// Limits the login field and the password field alike.
constexpr int kLongestLogin = 64;

}  // namespace

OnlineRestore::OnlineRestore(Carrier& carrier)
    : ConsoleScene(carrier, "Backup and restore"),
      restorePath(BotsFile("restore.json")),
      backupPath(BotsFile("backup.json")) {
  console_.Show(StartOperatorCloud(carrier));
}

ui::Nodes OnlineRestore::Controls() {
  return ui::Nodes::Of(
      ui::Label(Literal("Login")).Note(),
      ui::TextInput("loginField", login, [this](std::string text) { login = std::move(text); }).Limit(kLongestLogin),
      ui::Label(Literal("Password")).Note(),
      ui::TextInput("passField", pass, [this](std::string text) { pass = std::move(text); })
          .Limit(kLongestLogin)
          .Masked(),
      ui::Row(ToolButton("Login", "Login", [this] { Login(); }), ToolButton("Logout", "Logout", [this] { Logout(); }))
          .Gap(12),
      ToolButton("LoadOnlineData", "Load online", [this] { LoadOnlineData(); }),
      ToolButton("MakeBackup", "Make backup", [this] { MakeBackup(); }),
      ToolButton("LoadOfflineData", "Load offline", [this] { LoadOfflineData(); }),
      ToolButton("RestoreBackup", "Restore", [this] { RestoreBackup(); }));
}

void OnlineRestore::Login() {
  console_.Show("Логин: " + login + "\nПопытка входа...");
  Run(LoginProcess(EmailOf(login)));
}

// The address is made from the login when the button is pressed, while the password is read from
// its field as the request is made.
Routine OnlineRestore::LoginProcess(std::string email) {
  const auto waiting = wait_.WaitStart();
  // Whoever was signed in is signed out first, so that a failed sign-in leaves nobody whose base could be written.
  carrier_.cloud.LogOut();
  const CloudRequest signIn = co_await carrier_.cloud.LoginUser(email, pass);
  console_.Show(signIn->haveErrors ? ErrorOf(signIn) : "Вход успешно выполнен!");
}

void OnlineRestore::Logout() {
  carrier_.cloud.LogOut();
  console_.Show("Выход из аккаунта выполнен успешно!");
}

void OnlineRestore::LoadOnlineData() {
  console_.Show("Попытка получения данных...");
  Run(LoadOnlineProcess());
}

Routine OnlineRestore::LoadOnlineProcess() {
  const auto waiting = wait_.WaitStart();
  const CloudRequest read = co_await carrier_.cloud.GetKVMRData();
  if (read->haveErrors) co_return console_.Show(ErrorOf(read));
  // A read can succeed and still find no base, so this case is told apart from a request that
  // failed and from a base that can't be read.
  if (!read->snapshot.Exists()) co_return console_.Show("У игрока нет базы.");
  const Result<KVMRJSON> base = ReadRestorable(read->snapshot.json);
  if (!base) co_return console_.Show("База не читается: " + base.error());
  onlinejson = *base;
  ShowSummary(*onlinejson);
}

// Gives the operator a few figures to know the base by, the same for either source. People and
// weapons are shown as the sizes of their lists. Show replaces the earlier report.
void OnlineRestore::ShowSummary(const KVMRJSON& base) {
  console_.Show(fmt::format("День: {}\nПатроны: {}\nДетали: {}\nЛюди: {}\nОружие: {}", base.day, base.blts, base.dtl,
                            base.ppl.size(), base.guns.size()));
}

void OnlineRestore::LoadOfflineData() {
  // A file that holds no base leaves nothing to restore, rather than a blank record.
  localjson.reset();
  const auto text = ReadFile(restorePath);
  // An unreadable file and a text that holds no base end in the same kind of failure, so the one
  // check below covers both, and the message gets the file's path in front.
  const Result<KVMRJSON> base = text ? ReadRestorable(*text) : Failure(text.error().message);
  if (!base) {
    const std::string error = fmt::format("{}: {}", restorePath.string(), base.error());
    Log("The restore file was not loaded: {}", error);
    return console_.Show(error);
  }
  localjson = *base;
  ShowSummary(*localjson);
}

void OnlineRestore::MakeBackup() {
  if (!onlinejson) return console_.Show("Нечего сохранять: база не загружена.");
  std::error_code error;
  // The result is not looked at here: if the folder can't be made, the write that follows fails
  // and its error is reported.
  std::filesystem::create_directories(backupPath.parent_path(), error);
  const Result<> written = WriteFileAtomic(backupPath, ToJson(*onlinejson));
  if (!written) {
    Log("The backup was not written: {}", written.error());
    return console_.Show("Бэкап не удался: " + written.error());
  }
  console_.Show("Бэкап успешно выполнен!");
}

void OnlineRestore::RestoreBackup() {
  if (!localjson) return console_.Show("Нечего восстанавливать: файл не загружен.");
  // The base is written to whichever account is signed in, so without a user id there is no
  // target. Login signs out first, so this also stops a restore after a failed sign-in.
  if (carrier_.cloud.UserId().empty()) return console_.Show("Нечего восстанавливать: вход не выполнен.");
  console_.Show("Попытка восстановления...");
  Run(RestoreProccess(*localjson));
}

// Takes its own copy of the base, so loading another file, which empties `localjson` first,
// doesn't affect a restore under way.
Routine OnlineRestore::RestoreProccess(KVMRJSON base) {
  const auto waiting = wait_.WaitStart();
  const CloudRequest restore = co_await carrier_.cloud.CreateKVMRData(base);
  console_.Show(restore->haveErrors ? ErrorOf(restore) : "Данные восстановлены!");
}

}  // namespace dunmere
