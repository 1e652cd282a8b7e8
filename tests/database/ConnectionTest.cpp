#include <thread>

#include "Calls.h"
#include "database/client/PushKeys.h"

namespace dunmere::db {
namespace {

using namespace std::chrono_literals;
using testing::Each;

/// Speaks WebSocket and nothing more, at either end.
class BareSocket {
 public:
  explicit BareSocket(SocketOptions options) {
    options.received = [this](ConnectionId id, std::string_view message) { heard_.Post({id, std::string(message)}); };
    options.closed = [this](ConnectionId id, std::string_view) { heard_.Post({id}); };
    loop_ = OrFatal(SocketLoop::Open(std::move(options)));
    loop_->Start();
  }

  struct Heard {
    ConnectionId connection;
    std::optional<std::string> message;  ///< Nothing when the connection has closed.
  };

  Heard Next() {
    heard_.WaitUntil(std::chrono::steady_clock::now() + 30s);
    return heard_.Take(1).at(0);
  }

  SocketLoop* operator->() { return loop_.get(); }

 private:
  Mailbox<Heard> heard_;
  std::unique_ptr<SocketLoop> loop_;
};

/// More requests than are sent at once, some of them held behind a step.
std::vector<Error> Outcomes(Client& client) {
  std::vector<Error> errors;
  const auto note = [&](const Reply& reply) { errors.push_back(reply.error); };
  for (int i = 0; i < 50; ++i) client.Send(Read({"va"}), note);
  client.SignIn("ann@test", kPassword, note);
  client.Send(Read({"va"}), note);
  client.WaitUntilIdle();
  EXPECT_EQ(errors.size(), 52u);
  return errors;
}

TEST(ConnectionTest, ASilentServerEndsEveryRequestInATimeOut) {
  BareSocket server({.isServer = true});
  Client client({.address = Address{.port = server->Port()}, .timeout = 50ms});
  EXPECT_THAT(Outcomes(client), Each(Error::Timeout));
}

TEST(ConnectionTest, AServerThatBreaksOffOrTalksNonsenseEndsEveryRequest) {
  for (const bool talksNonsense : {false, true}) {
    BareSocket server({.isServer = true});
    Client client({Address{.port = server->Port()}});
    std::optional<Error> error;
    client.Send(Read({"va"}), [&](const Reply& reply) { error = reply.error; });
    const ConnectionId connection = server.Next().connection;
    talksNonsense ? server->Send(connection, "{\"id\":1}\n{") : server->Close(connection);
    client.WaitUntilIdle();
    EXPECT_EQ(error, Error::Disconnected);

    server->Stop();
    EXPECT_THAT(Outcomes(client), Each(Error::Disconnected));
  }
}

TEST(ConnectionTest, AClientThatBreaksTheRulesIsDroppedAndNoOtherNotices) {
  const TestServer server;
  Player ann(server.Address(), "ann");
  BareSocket rogue({server.Address()});

  const Path base = {"kvmr", ann.UserId()};
  for (const std::string& message : {
           std::string("hello"),
           std::string(R"({"op":"read","path":"kvmr/x"})"),
           Encode(Write(base, "{\"day\":")),
           Encode(Write(base, std::string(100, '[') + std::string(100, ']'))),
           Encode(Write(base, std::string("{}\0{", 4))),
           Encode(Write(base, QuoteJson(std::string(kMaxRequestBytes, 'x')))),
       }) {
    rogue->Send(rogue->Connect(), message);
    EXPECT_FALSE(rogue.Next().message) << message.substr(0, 100);
  }

  const ConnectionId connection = rogue->Connect();
  rogue->Send(connection, Encode(SigningIn("ann")));
  rogue.Next();
  for (const char* segment : {"", "a/b", "..", "a\037b"}) {
    rogue->Send(connection, Encode(Delete({"market", segment})));
    EXPECT_EQ(DecodeReply(rogue.Next().message.value())->error, Error::InvalidRequest);
  }
  for (RequestId id = 1; id <= kMaxListeners + 1; ++id) {
    rogue->Send(connection, Encode({.op = Op::ListenToChildren, .path = {"radio", "EN", "c", "msgs"}, .id = id}));
    EXPECT_EQ(DecodeReply(rogue.Next().message.value())->error, id <= kMaxListeners ? Error::None : Error::TooLarge);
  }

  const std::string large = QuoteJson(std::string(kMaxRequestBytes - kKiB, 'x'));
  EXPECT_EQ(Ask(ann, Write(base, large)).error, Error::None);
  EXPECT_EQ(Ask(ann, Write(base, QuoteJson(std::string(kMaxRequestBytes, 'x')))).error, Error::TooLarge);
  EXPECT_TRUE(Ask(ann, Read(base)).snapshot.json == large);
}

TEST(ConnectionTest, PresenceEndsWithTheConnectionUnlessItWasKept) {
  TestServer server;
  Path kept, dropped;
  {
    Player ann(server.Address(), "ann");
    kept = {"radio", "EN", "a", "online", ann.UserId()};
    dropped = {"radio", "EN", "b", "online", ann.UserId()};
    for (const Path& path : {kept, dropped}) {
      ann.Send(Write(path, "0"));
      ann.Send({.op = Op::RemoveOnDisconnect, .path = path});
    }
    Ask(ann, {.op = Op::KeepOnDisconnect, .path = kept});
    ASSERT_EQ(server.Get(dropped), "0");
  }
  for (int i = 0; i < 3000 && !server.Get(dropped).empty(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(server.Get(dropped), "");
  EXPECT_EQ(server.Get(kept), "0");
}

TEST(AddressTest, ReadsWhatAnOperatorMayWrite) {
  const std::pair<const char*, const char*> cases[] = {
      {"ws://127.0.0.1:7450", "ws://127.0.0.1:7450"},
      {"wss://play.example/", "wss://play.example:443"},
      {"ws://[::1]:1", "ws://[::1]:1"},
      {"https://play.example", "refused"},
      {"ws://host:70000", "refused"},
      {"ws://:1", "refused"},
      {"ws://host/path", "refused"},
  };
  for (const auto& [url, read] : cases) EXPECT_EQ(Address::Parse(url).map(&Address::Url).value_or("refused"), read);
}

TEST(PushKeysTest, SortByTimeAndNeverGoBack) {
  const auto now = std::chrono::system_clock::now();
  PushKeys keys;
  std::string last = PushKeys().Next(now - 1ms);
  for (int i = 0; i < 5000; ++i) {
    const std::string key = keys.Next(i % 2 ? now - 1h : now);
    ASSERT_GT(key, std::exchange(last, key));
  }
  EXPECT_GT(PushKeys().Next(now + 1ms), last);
}

}  // namespace
}  // namespace dunmere::db
