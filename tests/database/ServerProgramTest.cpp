#include <signal.h>

#include <list>
#include <nlohmann/json.hpp>
#include <thread>

#include "Calls.h"
#include "core/Json.h"
#include "core/Text.h"

namespace dunmere::db {
namespace {

/// A run of the real dunmere-server.
class Program {
 public:
  Program(const TempFolder& folder, const std::string& arguments, const std::string& shellSetup = "") {
    const auto command = fmt::format("{} echo $$; exec '{}' --db '{}' {}", shellSetup, DUNMERE_SERVER,
                                     (folder / "server.db").string(), arguments);
    output_ = popen(command.c_str(), "r");
    id_ = std::stoi(ReadLine());
  }
  ~Program() {
    if (output_) End(SIGKILL);
  }

  Address AwaitListening() {
    const std::string line = ReadLine();
    constexpr std::string_view kLead = "listening on ";
    EXPECT_TRUE(line.starts_with(kLead)) << line;
    return OrFatal(Address::Parse(Trim(line).substr(kLead.size())));
  }

  std::string ReadAll() {
    std::string all;
    for (std::string line; !(line = ReadLine()).empty();) all += line;
    return all;
  }

  /// Without a signal it only waits. Gives 0 for a clean exit.
  int End(int signal = 0) {
    kill(id_, signal);
    return pclose(std::exchange(output_, nullptr));
  }

 private:
  std::string ReadLine() {
    std::array<char, 4096> line{};
    return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
  }

  std::FILE* output_;
  pid_t id_;
};

constexpr const char* kServe = "--listen 127.0.0.1:0";

/// Each save is a commit of two nodes, which must be found together.
struct Saver : Player {
  using Player::Player;

  void Save() {
    const int day = ++sent;
    const std::string base = fmt::format(R"({{"day":{},"bnt":"{}"}})", day, std::string(8000, char('a' + day % 26)));
    Send(Commit({{{"kvmr", UserId()}, base}, {{"users", UserId(), "sc"}, std::to_string(day)}}),
         [this, day](const Reply& reply) {
           if (reply.error == Error::None) acknowledged = day;
         });
  }

  void ExpectSavedIn(Client& reader) {
    const int day = Ask(reader, Read({"kvmr", UserId(), "day"})).snapshot.AsInt().value_or(0);
    EXPECT_GE(day, acknowledged);
    EXPECT_EQ(Ask(reader, Read({"users", UserId(), "sc"})).snapshot.AsInt().value_or(0), day);
  }

  int sent = 0;
  int acknowledged = 0;
};

TEST(ServerProgramTest, EveryAcknowledgedWriteSurvivesBeingKilledUnderLoad) {
  const TempFolder folder;
  Program first(folder, kServe);
  const Address address = first.AwaitListening();
  std::list<Saver> savers;
  for (int i = 0; i < 6; ++i) savers.emplace_back(address, fmt::format("p{}", i));

  for (Saver& saver : savers) {
    while (saver.sent < 150) saver.Save();
  }
  while (savers.back().acknowledged < 50 && !savers.back().IsIdle()) {
    for (Saver& saver : savers) saver.Poll();
    std::this_thread::yield();
  }
  ASSERT_GE(savers.back().acknowledged, 50);
  first.End(SIGKILL);
  for (Saver& saver : savers) saver.WaitUntilIdle();

  Program second(folder, kServe);
  Client reader({second.AwaitListening()});
  ASSERT_EQ(Ask(reader, SigningIn("p0")).error, Error::None);
  for (Saver& saver : savers) saver.ExpectSavedIn(reader);
  EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(ServerProgramTest, AWriteThatTheDiskRefusesIsNotAcknowledged) {
  const TempFolder folder;
  Program full(folder, kServe, "trap '' XFSZ; ulimit -f 600;");
  Saver saver(full.AwaitListening(), "ann");
  while (saver.acknowledged == saver.sent && saver.sent < 1000) {
    saver.Save();
    saver.WaitUntilIdle();
  }
  EXPECT_GT(saver.acknowledged, 0);
  EXPECT_LT(saver.acknowledged, saver.sent);
  saver.ExpectSavedIn(saver);
  EXPECT_EQ(full.End(SIGTERM), 0);
}

TEST(ServerProgramTest, OnlyATrustedCertificateForTheHostIsAccepted) {
  const TempFolder folder;
  for (const std::string name : {"localhost", "elsewhere"}) {
    const auto command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN={0} "
        "-addext subjectAltName=DNS:{0} -keyout '{1}.key' -out '{1}.pem' 2>/dev/null",
        name, (folder / name).string());
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  const auto serving = [&](const std::string& certificate, const std::string& key) {
    return fmt::format("{} --cert '{}.pem' --key '{}.key'", kServe, (folder / certificate).string(),
                       (folder / key).string());
  };
  const auto connect = [&](const std::string& served, const std::string& trusted) {
    Program server(folder, serving(served, served));
    Client client({.address = Address{"localhost", server.AwaitListening().port, true},
                   .trustedCertificate = folder / (trusted + ".pem")});
    return Ask(client, SigningUp("ann")).error;
  };
  EXPECT_EQ(connect("localhost", "localhost"), Error::None);
  EXPECT_EQ(connect("localhost", "elsewhere"), Error::Disconnected);
  EXPECT_EQ(connect("elsewhere", "elsewhere"), Error::Disconnected);
  EXPECT_NE(Program(folder, serving("localhost", "elsewhere")).End(), 0);
}

TEST(ServerProgramTest, CommandsWorkBesideTheRunningServer) {
  const TempFolder folder;
  EXPECT_NE(Program(folder, "export").End(), 0);
  Program server(folder, kServe);
  const Address address = server.AwaitListening();
  Player ann(address, "ann");
  EXPECT_FALSE(Server::Start({.file = kInMemory, .address = address})) << "the port is taken";

  const auto run = [&](const char* arguments) {
    Program command(folder, arguments);
    const std::string output = command.ReadAll();
    return command.End() == 0 ? output : "failed";
  };
  EXPECT_EQ(run("set-version soon"), "failed");
  EXPECT_EQ(run("set-version 1.2"), "");
  EXPECT_EQ(run("set-version 1.5 --node vi"), "");
  EXPECT_EQ(run("operator nobody@test"), "failed");
  EXPECT_EQ(run("operator Ann@test"), ann.UserId() + "\n");
  EXPECT_EQ(Ask(ann, Read({"radio", "chats", "EN"})).error, Error::None);
  run("operator ann@test --revoke");
  EXPECT_EQ(Ask(ann, Read({"radio", "chats", "EN"})).error, Error::PermissionDenied);

  Ask(ann, Commit({{{"kvmr", ann.UserId()}, R"({"day":2})"},
                   {{"radio", "EN", "c", "usrs"}, "0"},
                   {{"radio", "EN", "c-2", "usrs"}, "0"},
                   {{"radio", "EN", "c", "online", ann.UserId()}, "0"}}));
  const Json chats = {{"c", {{"usrs", 0}, {"online", {{ann.UserId(), 0}}}}}, {"c-2", {{"usrs", 0}}}};
  const Json tree = {{"va", 1.2}, {"vi", 1.5}, {"kvmr", {{ann.UserId(), {{"day", 2}}}}}, {"radio", {{"EN", chats}}}};
  EXPECT_EQ(OrFatal(ParseJson(run("export"))), tree);
}

}  // namespace
}  // namespace dunmere::db
