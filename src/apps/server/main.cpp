/*
 * Runs the game's database server, or a single maintenance command on its database file. The
 * options are declared first, and CLI11 then runs the callback of the command that was given while
 * it is still parsing. Only when there was no command does Serve start the server and wait for a
 * signal to stop. The commands open the storage file directly rather than through a running
 * server, and errors thrown on the way end in one log line and exit code 1.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <thread>

#include "core/Json.h"
#include "core/Log.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "database/server/Server.h"
#include "database/server/SqliteStorage.h"

namespace {

using namespace dunmere;

// Caps the password threads on machines with many cores.
constexpr unsigned kMaxPasswordThreads = 4;

/// Enough for a family, or a school class, behind one address.
constexpr int kNewAccountsPerDay = 30;

void Serve(db::ServerOptions options, const std::string& listen) {
  // Blocked before any thread exists, so that they all leave these signals to `sigwait`.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  db::AllowManyConnections();
  options.address = OrFatal(db::Address::Parse((options.certificate.empty() ? "ws://" : "wss://") + listen));
  // hardware_concurrency may give 0 when the count is unknown, which becomes 1 here; 2 cores give
  // 2 threads, and 16 give 4.
  options.passwordThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxPasswordThreads));
  const auto server = OrFatal(db::Server::Start(options));
  // Asked of the running server rather than taken from the options, since port 0 is settled only
  // once it listens.
  const db::Address& address = server->ListeningOn();
  if (!address.isSecure && !address.IsLoopback()) Log("Without --cert and --key, passwords travel unencrypted.");
  std::cout << "listening on " << address.Url() << std::endl;

  int signal = 0;
  // Sleeps until SIGTERM or SIGINT arrives. Returning then leaves the scope that holds the server.
  sigwait(&stop, &signal);
}

/// A mistyped name must not make a new, empty database.
std::unique_ptr<db::Storage> OpenExisting(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) throw FatalError(file.string() + " does not exist");
  return OrFatal(db::OpenSqliteStorage(file));
}

void AddSetVersion(CLI::App& app, const std::filesystem::path& file) {
  auto* command = app.add_subcommand("set-version", "Set the lowest version of the game that may play online");
  auto* version = command->add_option("version", "Such as 1.2")->required();
  auto* node = command->add_option("--node", "Only va (desktop, Android) or only vi (iPhone)");
  node->check(CLI::IsMember({"va", "vi"}));
  // Runs during parsing, after this function has returned. The option pointers are therefore
  // copied, while the file is captured by reference, as its path is not filled in yet; it must
  // outlive the parse.
  command->callback([=, &file] {
    const auto number = version->as<std::string>();
    // The text is stored as it was typed, so it must be valid JSON as well as a number: 1.2 is
    // both, while true is JSON but no number.
    if (!ParseFloat(number) || !IsJson(number)) throw FatalError(number + " is not a number");
    const auto storage = OpenExisting(file);
    for (const char* name : {"va", "vi"}) {
      // Without --node both entries are written; with --node vi only vi is, and va keeps its
      // value.
      if (node->empty() || node->as<std::string>() == name) db::Tree(*storage).Put({name}, std::string(Trim(number)));
    }
  });
}

void AddRole(CLI::App& app, const std::filesystem::path& file, db::Role role, const char* name, const char* help) {
  auto* command = app.add_subcommand(name, help);
  auto* email = command->add_option("email", "The account's e-mail address")->required();
  auto* revoke = command->add_flag("--revoke")->description("Take the right away");
  command->callback([=, &file] {
    const auto storage = OpenExisting(file);
    const auto account = storage->FindAccount(db::NormalEmail(email->as<std::string>()));
    if (!account) throw FatalError("there is no account " + email->as<std::string>());
    // The flag is empty when --revoke was not given, so the role is granted by default and taken
    // away with the flag.
    storage->SetRole(account->userId, role, revoke->empty());
    std::cout << account->userId << '\n';
  });
}

void AddExport(CLI::App& app, const std::filesystem::path& file) {
  app.add_subcommand("export", "Print the whole tree as JSON, without the accounts")->callback([&file] {
    // The opened storage is a temporary that lives to the end of this statement, long enough for
    // the export to read from it.
    db::Tree(*OpenExisting(file)).Export(std::cout);
    // Output is buffered, so a full disk may show only at the flush; without this check a cut-off
    // export could end with success.
    if (!std::cout.flush()) throw FatalError("the export could not be written");
  });
}

}  // namespace

int main(int argc, char** argv) try {
  db::ServerOptions options;
  // Set before the option is declared, because capture_default_str takes the value of that moment
  // for the help text.
  options.accountLimits.newAccountsPerDay = kNewAccountsPerDay;
  std::string listen = "127.0.0.1:7450";

  CLI::App app("The database and accounts of Dunmere's online game. Without a command, it serves them.");
  // Fallthrough lets the options of the main program, such as --db, stand after a command's name
  // too. At most one command is taken.
  app.fallthrough()->require_subcommand(0, 1);
  app.add_option("--db", options.file, "The database file; serving creates it")->required();
  app.add_option("--listen", listen, "HOST:PORT; port 0 takes a free one")->capture_default_str();
  auto* certificate = app.add_option("--cert", options.certificate, "Certificate chain (PEM), to serve wss://");
  auto* key = app.add_option("--key", options.privateKey, "Its private key (PEM)");
  app.add_option("--accounts-per-day", options.accountLimits.newAccountsPerDay,
                 "New accounts that one address may make in a day; 0 for no limit")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  // Each of the two options needs the other, so the server gets both files or neither.
  certificate->check(CLI::ExistingFile)->needs(key);
  key->check(CLI::ExistingFile)->needs(certificate);
  AddSetVersion(app, options.file);
  AddRole(app, options.file, db::Role::Operator, "operator", "Let an account clean up chats; prints its user id");
  AddRole(app, options.file, db::Role::Developer, "developer", "Let an account post as developer; prints its user id");
  AddExport(app, options.file);

  CLI11_PARSE(app, argc, argv);
  // A command has already done its work inside the parse, so there is nothing left to do for it
  // here.
  if (app.get_subcommands().empty()) Serve(options, listen);
  return 0;
} catch (const std::exception& error) {
  Log("dunmere-server: {}", error.what());
  return 1;
}
