// What a hostile player can try over loopback, and what an honest one sees meanwhile. The hostile connections come
// from 127.0.0.2, the honest ones from 127.0.0.1. Each attack is bounded in count and time.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "Calls.h"
#include "core/Json.h"
#include "database/client/PushKeys.h"

namespace dunmere::db {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kHostile = "127.0.0.2";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// A player whose connection comes from the hostile address.
struct Intruder : Client {
  Intruder(const Address& address, const std::string& name) : Client({.address = address, .localAddress = kHostile}) {
    EXPECT_EQ(Ask(*this, SigningUp(name)).error, Error::None);
    EXPECT_EQ(Ask(*this, Write({"users", UserId()}, fmt::format(R"({{"nick":"{}"}})", name))).error, Error::None);
  }
};

std::string Lot() {
  return R"({"stts":0,"lot":"Food","gun":0,"cnt":5,"hp":0,"lvl":0,"wlot":"Wood","wgun":0,"wcnt":7,"whp":0,"wlvl":0})";
}

std::string Empties(int count) {
  std::string elements;
  for (int i = 0; i < count; ++i) elements += i ? ",{}" : "{}";
  return "[" + elements + "]";
}

std::string BaseWith(const char* list, int count) {
  return fmt::format(R"({{"day":3,"{}":{}}})", list, Empties(count));
}

TEST(HostileClient, ABaseBeyondTheRulesIsRefused) {
  TestServer server;
  Player ann(server.Address(), "ann");
  const Path base{"kvmr", ann.UserId()};
  const struct {
    const char* list;
    int most;
  } lists[] = {{"ppl", kMaxBaseSurvivors}, {"zmbs", kMaxBaseZombies}, {"guns", kMaxBaseGuns}, {"fncs", kMaxBaseFences}};
  for (const auto& [list, most] : lists) {
    SCOPED_TRACE(list);
    EXPECT_EQ(Ask(ann, Write(base, BaseWith(list, most))).error, Error::None);
    EXPECT_EQ(Ask(ann, Write(base, BaseWith(list, most + 1))).error, Error::PermissionDenied);
  }
  EXPECT_EQ(Ask(ann, Write(base, BaseWith("ppl", 24000))).error, Error::PermissionDenied);
  // Texts with brackets, commas and quotes in them, numbers, words and nested lists are one element each.
  const auto mixed = [](int count) {
    std::string elements = R"("a],\"[b",-1.5e3,[2,[3]],{"ppl":[4,5]},true,null)";
    for (int i = 6; i < count; ++i) elements += ",0";
    return fmt::format(R"({{"bnt":"\"ppl\":[","ppl":[{}],"day":1}})", elements);
  };
  EXPECT_EQ(Ask(ann, Write(base, mixed(kMaxBaseSurvivors))).error, Error::None);
  EXPECT_EQ(Ask(ann, Write(base, mixed(kMaxBaseSurvivors + 1))).error, Error::PermissionDenied);
  const auto cards = [](int free) {
    return fmt::format(R"({{"cards":{{"pack":{},"free":{}}}}})", Empties(22), Empties(free));
  };
  EXPECT_EQ(Ask(ann, Write(base, cards(kMaxBaseCards - 22))).error, Error::None);
  EXPECT_EQ(Ask(ann, Write(base, cards(kMaxBaseCards - 21))).error, Error::PermissionDenied);
}

// Hashing is slow on purpose. However many connections one address opens to ask for accounts, an honest sign-in
// from elsewhere waits for a few hashes at most, well within the client's time-out.
TEST(HostileClient, AFloodOfSignUpsHoldsUpNoOtherAddress) {
  TestServer server({.passwordThreads = 1, .accountLimits = {.newAccountsPerDay = 3}});
  server.SetPasswordCost(PasswordCost());
  Player{server.Address(), "honest"};

  constexpr int kConnections = 300;
  std::atomic<int> refused = 0;
  std::atomic<int> answered = 0;
  auto flood = OrFatal(SocketLoop::Open({
      .address = server.Address(),
      .localAddress = kHostile,
      .received =
          [&](ConnectionId, std::string_view message) {
            if (const auto reply = DecodeReply(message); reply && reply->error == Error::TooManyRequests) ++refused;
            ++answered;
          },
      .closed = [&](ConnectionId, std::string_view) { ++answered; },
  }));
  flood->Start();
  for (int i = 0; i < kConnections; ++i) {
    flood->Send(flood->Connect(), Encode(Request{SigningUp(fmt::format("flood{}", i))}));
  }
  const auto waitFor = [](const std::function<bool()>& isDone) {
    for (const auto end = Clock::now() + std::chrono::seconds(30); !isDone() && Clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  waitFor([&] { return refused >= kConnections / 2; });

  Client honest({server.Address()});
  const auto start = Clock::now();
  EXPECT_EQ(Ask(honest, SigningIn("honest")).error, Error::None);
  const double waited = MillisecondsSince(start);
  EXPECT_LT(waited, 3000);
  fmt::print("an honest sign-in during a flood of {} sign-ups from one address: {:.0f} ms\n", kConnections, waited);
  // Only a few of the flood's were hashed at all: those that came while fewer were waiting.
  waitFor([&] { return answered == kConnections; });
  EXPECT_GE(refused, kConnections - 4 * kMaxHashesPerAddress);
  flood->Stop();

  // The operator's limit on new accounts holds for the address, not for others.
  server.SetPasswordCost(kNoPasswordCost);
  Client again({.address = server.Address(), .localAddress = kHostile});
  Error last = Error::None;
  for (int i = 0; i < 5 && last == Error::None; ++i) last = Ask(again, SigningUp(fmt::format("more{}", i))).error;
  EXPECT_EQ(last, Error::TooManyRequests);
  Client other({server.Address()});
  EXPECT_EQ(Ask(other, SigningUp("elsewhere")).error, Error::None);
}

TEST(HostileClient, AGuesserIsSlowedDownAndTheOwnerIsNot) {
  TestServer server;
  Player{server.Address(), "owner"};
  Client guesser({.address = server.Address(), .localAddress = kHostile});
  for (int i = 0; i < 8; ++i) Ask(guesser, SigningIn("owner", "guess"));
  EXPECT_EQ(Ask(guesser, SigningIn("owner")).error, Error::TooManyRequests);

  int admitted = 0;
  for (int i = 0; i < 50; ++i) {
    Client owner({server.Address()});
    admitted += Ask(owner, SigningIn("owner")).error == Error::None;
    Ask(guesser, SigningIn("owner", "guess"));
  }
  EXPECT_EQ(admitted, 50);

  server.Restart();
  Client after({.address = server.Address(), .localAddress = kHostile});
  EXPECT_EQ(Ask(after, SigningIn("owner")).error, Error::TooManyRequests) << "a restart let the guesser go";
}

TEST(HostileClient, NobodyTakesTheMarketOrFillsTheDisk) {
  TestServer server;
  Intruder flooder(server.Address(), "flooder");
  PushKeys keys;
  const auto lot = [&](const std::string& key) { return Write({"market", key}, Lot()); };
  // Keys that would sort after every real one, or that were never made by a client.
  for (const std::string& key : {std::string("~~~~~~~~~~~~~~~~~~~~"), std::string("zzzzzzzzzzzzzzzzzzzz"),
                                 PushKeys().Next(std::chrono::system_clock::now() + std::chrono::hours(24)),
                                 std::string("-PA0TJFB6H2nWM1jJ3p"), std::string("-PA0TJFB6H2nWM1jJ3p~U")}) {
    EXPECT_EQ(Ask(flooder, lot(key)).error, Error::PermissionDenied) << key;
  }
  for (int i = 0; i < kMaxOpenLots; ++i) EXPECT_EQ(Ask(flooder, lot(keys.Next())).error, Error::None);
  EXPECT_EQ(Ask(flooder, lot(keys.Next())).error, Error::PermissionDenied) << "more lots than any player has";

  // Messages of nearly the largest size, in chat after chat, as fast as they are answered: after a burst the rate
  // holds them back.
  const std::string text = QuoteJson("<n>flooder</n>" + std::string(4000, 'x'));
  int posted = 0;
  Error last = Error::None;
  while (last == Error::None && posted < 200) {
    const std::string chat = fmt::format("flood{}", posted / kFullChat);
    Ask(flooder, Write({"radio", "EN", chat, "online", flooder.UserId()}, "0"));
    last = Ask(flooder, Commit({{{"radio", "EN", chat, "msgs", keys.Next()}, text},
                                {{"radio", "chats", "EN", chat}, std::to_string(posted % kFullChat + 1)}}))
               .error;
    posted += last == Error::None;
  }
  EXPECT_EQ(last, Error::TooManyRequests);
  EXPECT_LT(posted, 60);
  EXPECT_LE(server.OpenStorage()->BytesCreated(flooder.UserId()), kMaxStoredBytes);
}

TEST(HostileClient, OnlyAPresentMemberPostsOrDeletes) {
  TestServer server;
  Player ann(server.Address(), "ann");
  Intruder stranger(server.Address(), "stranger");
  Ask(ann, Write({"users", ann.UserId()}, R"({"nick":"ann"})"));
  const Path counter{"radio", "chats", "EN", "c"}, messages{"radio", "EN", "c", "msgs"};
  const auto post = [&](const std::string& key, const std::string& nick, int count) {
    return Commit({{Child(messages, key), QuoteJson("<n>" + nick + "</n>hi")}, {counter, std::to_string(count)}});
  };
  Request first = post("a", "ann", 1);
  first.writes.push_back({{"radio", "EN", "c", "online", ann.UserId()}, "0"});
  ASSERT_EQ(Ask(ann, first).error, Error::None);

  // A stranger who is not online in the chat: no post, no step of the counter, no deletion.
  EXPECT_EQ(Ask(stranger, post("b", "stranger", 2)).error, Error::PermissionDenied);
  EXPECT_EQ(Ask(stranger, Write(counter, "2")).error, Error::PermissionDenied);
  server.Put(counter, "31");
  EXPECT_EQ(Ask(stranger, Delete(Child(messages, "a"))).error, Error::PermissionDenied);
  EXPECT_EQ(Ask(stranger, Commit({{Child(messages, "a"), ""}, post("z", "stranger", 31).writes[0]})).error,
            Error::PermissionDenied);
  // A member's message moves the counter; one that does not is refused, as is one to a chat that is not there.
  server.Put(counter, "1");
  EXPECT_EQ(Ask(ann, Write(Child(messages, "c"), QuoteJson("<n>ann</n>hi"))).error, Error::PermissionDenied);
  EXPECT_EQ(Ask(ann, post("d", "ann", 5)).error, Error::PermissionDenied);
  EXPECT_EQ(Ask(ann, Commit({{{"radio", "EN", "gone", "msgs", "e"}, QuoteJson("<n>ann</n>hi")}})).error,
            Error::PermissionDenied);
  EXPECT_EQ(Ask(ann, post("f", "ann", 2)).error, Error::None);
  EXPECT_EQ(server.Get(Child(messages, "a")), QuoteJson("<n>ann</n>hi"));
}

/// Sends a frame as it stands on a new connection, and tells whether the server closed the connection.
bool IsDroppedFor(const Address& address, const std::string& frame) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(address.port)};
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  timeval patience{.tv_sec = 3};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  if (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) return false;
  const std::string handshake =
      "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
      "Sec-WebSocket-Protocol: dunmere-db-1\r\n\r\n" +
      frame;
  send(socket, handshake.data(), handshake.size(), MSG_NOSIGNAL);
  std::array<char, 4096> buffer{};
  std::string received;
  ssize_t got = 0;
  while ((got = recv(socket, buffer.data(), buffer.size(), 0)) > 0) received.append(buffer.data(), got);
  close(socket);
  // A reply to the request, had the server taken it, would have come before the time-out.
  return got == 0 && received.find("NotSignedIn") == std::string::npos;
}

std::string Frame(std::uint8_t opcode, const std::string& payload) {
  const std::array<std::uint8_t, 4> mask = {1, 2, 3, 4};
  std::string frame{static_cast<char>(0x80 | opcode), static_cast<char>(0x80 | payload.size())};
  frame.append(mask.begin(), mask.end());
  for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
  return frame;
}

TEST(HostileClient, BinaryFramesAreRefusedAndABadStartLeavesNoDatabase) {
  TestServer server;
  const std::string read = Encode(Read({"va"}));
  EXPECT_TRUE(IsDroppedFor(server.Address(), Frame(0x2, read)));
  EXPECT_FALSE(IsDroppedFor(server.Address(), Frame(0x1, read))) << "a text frame was not answered";

  const TempFolder folder;
  const auto taken = Server::Start({.file = folder / "second.db", .address = server.Address()});
  EXPECT_FALSE(taken);
  EXPECT_FALSE(std::filesystem::exists(folder / "second.db"));
}

// Saves of an honest player while intruders write their bases as fast as they are answered.
TEST(HostileClient, HonestSavesGoOnDuringAFlood) {
  TestServer server;
  std::vector<std::unique_ptr<Intruder>> intruders;
  for (int i = 0; i < 16; ++i) intruders.push_back(std::make_unique<Intruder>(server.Address(), fmt::format("i{}", i)));
  std::atomic<bool> isFlooding = true;
  std::vector<std::jthread> floods;
  for (auto& intruder : intruders) {
    floods.emplace_back([&, client = intruder.get()] {
      const std::string base = fmt::format(R"({{"day":1,"bnt":"{}"}})", std::string(8000, 'f'));
      while (isFlooding) Ask(*client, Write({"kvmr", client->UserId()}, base));
    });
  }
  Player honest(server.Address(), "honest");
  std::vector<double> saves;
  const std::string base = fmt::format(R"({{"day":2,"bnt":"{}"}})", std::string(8000, 'h'));
  for (const auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
    const auto start = Clock::now();
    ASSERT_EQ(Ask(honest, Write({"kvmr", honest.UserId()}, base)).error, Error::None);
    saves.push_back(MillisecondsSince(start));
  }
  isFlooding = false;
  floods.clear();
  fmt::print("an honest save while {} connections save 8 KB bases: median {:.1f} ms, 99% {:.1f} ms, of {}\n",
             intruders.size(), Percentile(saves, 0.5), Percentile(saves, 0.99), saves.size());
  EXPECT_LT(Percentile(saves, 0.99), 2000);
}

}  // namespace
}  // namespace dunmere::db
