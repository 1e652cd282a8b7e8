#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/protocol/Mailbox.h"
#include "database/protocol/Messages.h"
#include "database/protocol/SocketLoop.h"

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

/// Many players, each on a connection of their own. Any failed request ends the run with a `FatalError`.
/// The connections are shared among several loops, as one thread could not take in the answers of a busy server.
class LoadRun {
 public:
  LoadRun(const db::Address& address, int loops);
  ~LoadRun();

  /// Each gets a new account.
  void SignIn(std::size_t players);
  /// Every player sends a request, and the next as soon as that is answered. Reads begin with one save each.
  LoadFigures Run(LoadWork work, std::chrono::seconds duration);

 private:
  using Time = std::chrono::steady_clock::time_point;

  struct Player {
    std::string userId;
    Time sentAt;
    int day = 0;
  };
  /// A loop and a connection of it.
  using Connection = std::pair<std::size_t, db::ConnectionId>;

  struct Answer {
    Connection connection;
    std::optional<db::Reply> reply;  ///< Nothing when the connection has ended.
    Time at = std::chrono::steady_clock::now();
  };

  std::vector<Answer> AwaitAnswers();
  void Send(LoadWork work, const Connection& connection);

  db::Mailbox<Answer> answers_;
  std::vector<std::unique_ptr<db::SocketLoop>> loops_;
  std::map<Connection, Player> players_;
};

}  // namespace dunmere
