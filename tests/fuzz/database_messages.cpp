#include <cstdint>
#include <cstdlib>

#include "database/server/Service.h"
#include "database/server/SqliteStorage.h"

namespace {

using namespace dunmere;
using namespace dunmere::db;

constexpr ConnectionId kConnection = 1;
constexpr std::string_view kBetweenMessages = "\n\n";

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

/// The input is what the signed-in player "me" sends, the messages parted by empty lines. Whatever it is, each request
/// gets one answer that a client can read, and nobody else's base changes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto storage = OrFatal(OpenSqliteStorage(kInMemory));
  const Path otherBase = {"kvmr", "other"};
  Tree(*storage).Put(otherBase, "{}");
  storage->AddAccount({"me", "me@test", ""});

  std::optional<PasswordJob> job;
  Service service(*storage, [&](PasswordJob started) { job = std::move(started); });
  const auto send = [&](Request request) {
    service.Receive(kConnection, std::move(request));
    if (auto finished = std::exchange(job, std::nullopt)) {
      finished->hasSucceeded = true;
      service.Resume(*finished);
    }
    int answers = 0;
    for (const Outgoing& outgoing : service.TakeOutput()) {
      Check(DecodeReply(Encode(outgoing.reply)).has_value());
      answers += !outgoing.reply.isEvent;
    }
    Check(answers == 1);
  };
  send({.op = Op::SignIn, .email = "me@test"});

  for (std::string_view rest(reinterpret_cast<const char*>(data), size); !rest.empty();) {
    const std::string_view message = rest.substr(0, rest.find(kBetweenMessages));
    rest.remove_prefix(std::min(rest.size(), message.size() + kBetweenMessages.size()));
    DecodeReply(message);
    if (auto request = DecodeRequest(message)) send(std::move(*request));
  }
  service.Close(kConnection);

  Check(storage->Get(otherBase).value().json == "{}");
  return 0;
}
