#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Frames.h"
#include "database/protocol/Address.h"

namespace dunmere {

/// What each player asks for again and again.
enum class LoadWork {
  Saves,  ///< Its base, a little changed each time.
  Reads,  ///< Its base back, as on opening the game.
};

struct LoadFigures {
  std::size_t answers = 0;
  double answersPerSecond = 0;
  double medianMs = 0;
  double p90Ms = 0;
  double p99Ms = 0;
  double mostMs = 0;
};

/// Many players, each on a connection of its own, over plain `ws://`. Any failed request, and any answer that is not
/// the one asked for, ends the run with a `FatalError`.
///
/// It speaks WebSocket on raw sockets, each of several threads serving its share of the connections on its own, and
/// reads of each answer only its first line: enough to know its request and whether it succeeded. A general client
/// library cost more to take in an 8 KB frame than the server spent answering it, so that the generator, not the
/// server, was measured.
class LoadRun {
 public:
  LoadRun(db::Address address, int threads);
  ~LoadRun();
  LoadRun(const LoadRun&) = delete;

  /// Each gets a new account.
  void SignIn(std::size_t players);
  /// Every player sends a request, and the next as soon as that is answered. Reads begin with one save each.
  LoadFigures Run(LoadWork work, std::chrono::seconds duration);

 private:
  using Time = std::chrono::steady_clock::time_point;

  struct Player {
    int socket = -1;
    load::FrameReader reader{0};
    std::string userId;
    std::string unsent;  ///< What the socket did not take at once.
    std::uint64_t asked = 0;
    Time sentAt;
    int day = 0;
  };
  class Driver;

  Player Connect();
  /// Waits for the next whole message on a socket that blocks, up to the request time-out.
  std::string AwaitMessage(Player& player);
  /// Every player sends one request at a time, until `end`, and each answer is timed.
  std::vector<double> Drive(LoadWork work, Time end);

  db::Address address_;
  int threads_;
  std::vector<std::unique_ptr<Player>> players_;
};

}  // namespace dunmere
