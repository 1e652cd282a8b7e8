/*
 * Puts load on a database server through many WebSocket connections and gathers how long each
 * answer took. `SignIn` connects the players and makes their accounts on blocking sockets, then
 * switches these to non-blocking, as `Run` needs them. `Run` has `Drive` deal the players out to
 * threads, each with a `Driver` of its own. A player has one request under way at a time and sends
 * the next when the answer comes, so the pace follows the server. A driver that fails stops the
 * others through a shared flag, and the failure is thrown to the caller.
 */
#include "LoadRun.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <span>
#include <thread>

#include "core/Random.h"
#include "database/client/Client.h"
#include "database/protocol/Limits.h"
#include "database/protocol/Messages.h"

namespace dunmere {
namespace {

constexpr std::size_t kBaseBytes = 8 * db::kKiB;
/// Hashing is slow on purpose, and the server hashes only so many at once for one address.
constexpr std::size_t kSignInsAtOnce = db::kMaxHashesPerAddress;
constexpr const char* kProtocol = "dunmere-db-1";
/// A socket is read this much at a time: a few answers of 8 KB each.
constexpr std::size_t kReadChunk = 64 * db::kKiB;
/// How often a driver looks up from its sockets to see whether another has failed.
constexpr int kGlanceMs = 100;

auto Now() { return std::chrono::steady_clock::now(); }

/// Made of many small values like a real base, as those cost the server more than one long text. Every gun changes
/// from day to day, so that no page of the stored base stays as it was.
std::string BaseOfDay(int day) {
  std::string json = fmt::format(R"({{"day":{},"guns":[)", day);
  const std::string gun = fmt::format(R"({{"gun":8,"own":"a1b2c3d4","hp":{},"lvl":0}},)", day % 100);
  while (json.size() < kBaseBytes) json += gun;
  // Each gun ends in a comma, and the last comma becomes the end of the list. That needs at least
  // one gun, which holds because the opening is far shorter than `kBaseBytes`.
  json.back() = ']';
  return json + '}';
}

// Needs sorted values, at least one of them, and a percent below 100: for 200 values, 99 picks
// index 198, while 100 would point past the end.
double Percentile(const std::vector<double>& sorted, std::size_t percent) {
  return sorted[sorted.size() * percent / 100];
}

[[noreturn]] void Fail(const std::string& what) { throw FatalError(what); }

/// Masks need not be secret here, only to differ; SplitMix64.
class Masks {
 public:
  explicit Masks(std::uint64_t seed) : state_(seed) {}
  // The state moves on by a fixed odd step, so it takes 2^64 calls to come round again; the mixed
  // value gives its low 32 bits.
  std::uint32_t Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits ^ (bits >> 31));
  }

 private:
  std::uint64_t state_;
};

// Turns each three bytes into four digits. 16 bytes are five such groups and one byte over, so the
// text has 24 characters and ends in "==".
std::string Base64Of16(const std::array<std::uint8_t, 16>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

/// Sends all of `bytes` on a socket that blocks, or fails.
void SendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // `MSG_NOSIGNAL` turns a closed connection into an error here; without it SIGPIPE would end
    // the process. `send` may also take only a part, so the loop goes on with the rest.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) Fail(fmt::format("cannot send to the server: {}", std::strerror(errno)));
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// Numbers a copy of the request, so that its answer can be told by the same id.
std::string Encoded(const db::Request& request, std::uint64_t id) {
  db::Request numbered = request;
  numbered.id = id;
  return db::Encode(numbered);
}

/// Checks an answer as the game would take it, and gives its outcome.
void CheckAnswer(const load::Message& message, std::uint64_t asked) {
  if (message.opcode != load::Opcode::Text) Fail("the server sent something other than an answer");
  const std::optional<db::Reply> reply = db::DecodeReplyHead(message.payload);
  // A player has only one request out, so the answer must bear exactly its number; an event is
  // refused as well.
  if (!reply || reply->isEvent || reply->id != asked) Fail("the server sent an answer to no request");
  if (reply->error != db::Error::None) Fail(fmt::format("a request failed: {}", db::NameOf(reply->error)));
}

}  // namespace

/// Serves one share of the players on one thread: their sockets never block, and one epoll set tells which can be
/// read or written.
class LoadRun::Driver {
 public:
  // `hasFailed` is shared by all the drivers and must outlive `Run`. Each driver seeds its own
  // masks, so that the threads share no generator.
  Driver(std::vector<Player*> players, LoadWork work, Time end, std::atomic<bool>& hasFailed)
      : players_(std::move(players)), work_(work), end_(end), hasFailed_(hasFailed), masks_(Random::FreshSeed()) {}
  Driver(const Driver&) = delete;
  ~Driver() {
    // Only the epoll set belongs to the driver; the sockets are closed by `LoadRun`.
    if (epoll_ >= 0) close(epoll_);
  }

  void Run() {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    if (epoll_ < 0) Fail("cannot watch the sockets");
    for (Player* player : players_) {
      // The event carries the player's address, which leads from a ready socket straight to its
      // state. The player must therefore not move while it is watched.
      epoll_event event{.events = EPOLLIN, .data = {.ptr = player}};
      if (epoll_ctl(epoll_, EPOLL_CTL_ADD, player->socket, &event) != 0) Fail("cannot watch a socket");
    }
    // One request each sets things going; from then on `TakeIn` sends the next one for each
    // answer.
    for (Player* player : players_) Ask(*player);
    std::array<epoll_event, 256> events{};
    auto lastAnswer = Now();
    // `busy` counts the players that still wait for an answer. The loop outlasts `end_` until the
    // last of them has come, so no request is left open.
    for (std::size_t busy = players_.size(); busy > 0;) {
      // Leaves quietly, as the driver that failed has already reported why.
      if (hasFailed_) return;
      const int ready = epoll_wait(epoll_, events.data(), events.size(), kGlanceMs);
      if (ready < 0 && errno != EINTR) Fail("cannot wait for the sockets");
      if (ready <= 0) {
        // Looked at only when no socket is ready, and counted from the last time that any socket
        // of this driver was.
        if (Now() - lastAnswer > db::kRequestTimeout) Fail("the server does not answer");
        continue;
      }
      for (const epoll_event& event : std::span(events.data(), static_cast<std::size_t>(ready))) {
        Player& player = *static_cast<Player*>(event.data.ptr);
        if (event.events & EPOLLOUT) Flush(player);
        // Errors and hang-ups go the same way as data, as `recv` then tells what happened.
        if (event.events & (EPOLLIN | EPOLLERR | EPOLLHUP)) busy -= TakeIn(player);
      }
      lastAnswer = Now();
    }
  }

  std::vector<double>& Waits() { return waits_; }

 private:
  /// Reads what has come, and tells how many players are done.
  std::size_t TakeIn(Player& player) {
    // One read for each event is enough: epoll is level-triggered here and reports the socket
    // again while bytes are left.
    const ssize_t got = recv(player.socket, buffer_.data(), buffer_.size(), 0);
    // 0 means that the server has closed its side; EAGAIN and EINTR only mean that there is
    // nothing to read now.
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) Fail("the server closed a connection");
    if (got < 0) return 0;
    player.reader.Add({buffer_.data(), static_cast<std::size_t>(got)});
    std::size_t done = 0;
    while (std::optional<load::Message> message = player.reader.Next()) {
      if (message->opcode == load::Opcode::Ping) {
        // A pong must carry the payload of its ping. It goes through `Write`, so that it cannot
        // land in the middle of a request that is only half sent.
        Write(player, load::ClientFrame(load::Opcode::Pong, message->payload, masks_.Next()));
        continue;
      }
      if (message->opcode == load::Opcode::Pong) continue;
      if (message->opcode == load::Opcode::Close) Fail("the server closed a connection");
      // Taken before the answer is decoded, so that the client's own work is not counted as
      // waiting.
      const Time at = Now();
      CheckAnswer(*message, player.asked);
      waits_.push_back(std::chrono::duration<double, std::milli>(at - player.sentAt).count());
      // An answer that comes after the end still counts, but nothing is asked after it and the
      // player is done.
      if (at < end_) {
        Ask(player);
      } else {
        ++done;
      }
    }
    return done;
  }

  void Ask(Player& player) {
    const db::Path base{"kvmr", player.userId};
    // The day goes up with each save, so a player does not send the same base twice in a row.
    const db::Request request =
        work_ == LoadWork::Reads ? db::Read(base) : db::Commit({{base, BaseOfDay(++player.day)}});
    std::string frame = load::ClientFrame(load::Opcode::Text, Encoded(request, ++player.asked), masks_.Next());
    // The clock starts once the frame is encoded and masked, which leaves that work out of the
    // wait.
    player.sentAt = Now();
    Write(player, std::move(frame));
  }

  void Write(Player& player, std::string frame) {
    // Bytes must leave in order, so while older ones wait, a new frame queues up behind them for
    // `Flush` to send.
    if (!player.unsent.empty()) {
      player.unsent += frame;
      return;
    }
    const ssize_t sent = send(player.socket, frame.data(), frame.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) Fail("the server closed a connection");
    // A refused send counts as 0 bytes written. If 3,000 of 8,300 bytes went out, the other 5,300
    // are kept in `unsent`.
    const auto written = static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
    if (written == frame.size()) return;
    player.unsent = frame.substr(written);
    // Writability is watched only while something is unsent. A socket is nearly always writable,
    // so watching it all the time would wake the loop without need.
    Watch(player, EPOLLIN | EPOLLOUT);
  }

  void Flush(Player& player) {
    if (player.unsent.empty()) return;
    const ssize_t sent = send(player.socket, player.unsent.data(), player.unsent.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) Fail("the server closed a connection");
    player.unsent.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    if (player.unsent.empty()) Watch(player, EPOLLIN);
  }

  void Watch(Player& player, std::uint32_t events) {
    // The change replaces the whole entry, so the player's address must be given again along with
    // the events.
    epoll_event event{.events = events, .data = {.ptr = &player}};
    if (epoll_ctl(epoll_, EPOLL_CTL_MOD, player.socket, &event) != 0) Fail("cannot watch a socket");
  }

  std::vector<Player*> players_;
  LoadWork work_;
  Time end_;
  std::atomic<bool>& hasFailed_;
  Masks masks_;
  int epoll_ = -1;
  std::array<char, kReadChunk> buffer_{};
  std::vector<double> waits_;
};

// At least one thread, even if 0 or less is asked for, so that `Drive` does not divide by zero
// when it deals out the players.
LoadRun::LoadRun(db::Address address, int threads) : address_(std::move(address)), threads_(std::max(threads, 1)) {
  if (address_.isSecure) Fail("the load speaks plain ws:// only, to a server on this machine");
}

LoadRun::~LoadRun() {
  for (const auto& player : players_) close(player->socket);
}

// Gives back a player whose handshake is done, on a socket that still blocks. Only the first
// address found for the host is tried.
LoadRun::Player LoadRun::Connect() {
  addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address_.host.c_str(), std::to_string(address_.port).c_str(), &hints, &found) != 0 || !found)
    Fail(fmt::format("cannot find {}", address_.Url()));
  Player player;
  player.reader = load::FrameReader(db::kMaxQueuedBytes);
  player.socket = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool isConnected = player.socket >= 0 && connect(player.socket, found->ai_addr, found->ai_addrlen) == 0;
  // Freed before the outcome is looked at, as `Fail` throws and would skip it.
  freeaddrinfo(found);
  if (!isConnected) {
    if (player.socket >= 0) close(player.socket);
    Fail(fmt::format("cannot connect to {}: {}", address_.Url(), std::strerror(errno)));
  }
  const int on = 1;
  // Otherwise the system may hold back small pieces to join them with later ones, and that delay
  // would show up in the waits.
  setsockopt(player.socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const auto patience = std::chrono::duration_cast<std::chrono::seconds>(db::kRequestTimeout);
  const timeval timeout{.tv_sec = static_cast<time_t>(patience.count())};
  // These limits serve the blocking calls of signing in, where a silent server would otherwise
  // hold the run up forever. They mean nothing once the socket is non-blocking, and `Driver` then
  // keeps its own watch.
  setsockopt(player.socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(player.socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

  std::array<std::uint8_t, 16> key{};
  Masks random(Random::FreshSeed());
  for (std::uint8_t& byte : key) byte = static_cast<std::uint8_t>(random.Next());
  SendAll(player.socket, load::Handshake(address_.host, address_.port, Base64Of16(key), kProtocol));
  std::string answer;
  std::array<char, 4096> piece{};
  for (std::size_t length = 0; length == 0;) {
    const ssize_t got = recv(player.socket, piece.data(), piece.size(), 0);
    if (got <= 0) {
      close(player.socket);
      Fail("the server did not answer the handshake");
    }
    answer.append(piece.data(), static_cast<std::size_t>(got));
    length = load::HandshakeAnswerLength(answer, kProtocol);
    // What came after the answer is the beginning of the first frames; without it the reader would
    // start in the middle of one.
    if (length > 0) player.reader.Add(std::string_view(answer).substr(length));
  }
  return player;
}

std::string LoadRun::AwaitMessage(Player& player) {
  std::array<char, 4096> piece{};
  for (;;) {
    // Asks the reader before the socket, as a whole message may already be there and `recv` would
    // then wait for bytes that need not come.
    if (std::optional<load::Message> message = player.reader.Next()) {
      if (message->opcode == load::Opcode::Close) Fail("the server closed a connection");
      if (message->opcode == load::Opcode::Text) return std::move(message->payload);
      continue;
    }
    const ssize_t got = recv(player.socket, piece.data(), piece.size(), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) Fail("the server does not answer");
    if (got <= 0) Fail("the server closed a connection");
    player.reader.Add({piece.data(), static_cast<std::size_t>(got)});
  }
}

// `players` is the total wanted, not a number to add. They join in groups: with 4 at once, 10
// players come as 4, 4 and 2.
void LoadRun::SignIn(std::size_t players) {
  // The number of this run goes into each e-mail address, which keeps its accounts apart from
  // those of earlier runs on the same server.
  const auto run = Random::FreshSeed();
  Masks masks(run);
  while (players_.size() < players) {
    const std::size_t first = players_.size();
    const std::size_t count = std::min(kSignInsAtOnce, players - first);
    for (std::size_t i = 0; i < count; ++i) {
      Player& player = *players_.emplace_back(std::make_unique<Player>(Connect()));
      const db::Request request{.op = db::Op::CreateAccount,
                                .email = fmt::format("{}-{}@load.invalid", run, first + i),
                                .password = std::to_string(Random::FreshSeed())};
      // The requests of a group are all sent before the first answer is awaited, so that the
      // server can work on them side by side.
      SendAll(player.socket, load::ClientFrame(load::Opcode::Text, Encoded(request, ++player.asked), masks.Next()));
    }
    for (std::size_t i = first; i < players_.size(); ++i) {
      Player& player = *players_[i];
      const std::optional<db::Reply> reply = db::DecodeReplyHead(AwaitMessage(player));
      if (!reply || reply->id != player.asked) Fail("the server sent an answer to no request");
      if (reply->error != db::Error::None) Fail(fmt::format("a request failed: {}", db::NameOf(reply->error)));
      // The key in the answer is the id of the new account, under which `Ask` later reads and
      // saves.
      player.userId = reply->snapshot.key;
    }
  }
  for (const auto& player : players_) {
    // Comes last, because `SendAll` and `AwaitMessage` count on sockets that block. The flags
    // already set are read first and kept.
    if (fcntl(player->socket, F_SETFL, fcntl(player->socket, F_GETFL) | O_NONBLOCK) != 0)
      Fail("cannot make a socket wait for nothing");
  }
}

std::vector<double> LoadRun::Drive(LoadWork work, Time end) {
  // No more drivers than players, so that none is left with an empty share.
  const std::size_t count = std::min(players_.size(), static_cast<std::size_t>(threads_));
  std::vector<std::unique_ptr<Driver>> drivers;
  std::vector<std::vector<Player*>> shares(count);
  // Deals the players out in turn: 10 players on 4 threads make shares of 3, 3, 2 and 2.
  for (std::size_t i = 0; i < players_.size(); ++i) shares[i % count].push_back(players_[i].get());
  std::atomic<bool> hasFailed = false;
  std::mutex failureMutex;
  std::string failure;
  {
    // The threads are joined where this block ends, so the code after it can read `failure` and
    // the waits without a lock.
    std::vector<std::jthread> threads;
    for (std::vector<Player*>& share : shares) {
      Driver& driver = *drivers.emplace_back(std::make_unique<Driver>(std::move(share), work, end, hasFailed));
      // The pointer is copied because the reference `driver` ends with each pass of the loop,
      // while the thread runs on. The rest is captured by reference and outlives the threads.
      threads.emplace_back([&, driver = &driver] {
        try {
          driver->Run();
        } catch (const std::exception& error) {
          const std::lock_guard lock(failureMutex);
          // Only the first failure keeps its message. The exception must be caught here, as one
          // that left the thread would end the program.
          if (!hasFailed.exchange(true)) failure = error.what();
        }
      });
    }
  }
  if (hasFailed) Fail(failure);
  std::vector<double> waits;
  for (const auto& driver : drivers) waits.insert(waits.end(), driver->Waits().begin(), driver->Waits().end());
  return waits;
}

LoadFigures LoadRun::Run(LoadWork work, std::chrono::seconds duration) {
  if (players_.empty()) Fail("nobody has signed in");
  // Something to read: every player saves once, untimed.
  if (work == LoadWork::Reads) Drive(LoadWork::Saves, Now());
  const Time start = Now();
  std::vector<double> waits = Drive(work, start + duration);
  // Measured after the drivers are done, since the answers that came in after the end are among
  // the waits too.
  const double seconds = std::chrono::duration<double>(Now() - start).count();
  // `Percentile` and `waits.back()` both need this order. There is at least one wait, as each
  // player gets at least one answer.
  std::ranges::sort(waits);
  return {.answers = waits.size(),
          .answersPerSecond = static_cast<double>(waits.size()) / seconds,
          .medianMs = Percentile(waits, 50),
          .p90Ms = Percentile(waits, 90),
          .p99Ms = Percentile(waits, 99),
          .mostMs = waits.back()};
}

}  // namespace dunmere
