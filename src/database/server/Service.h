#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "database/server/Accounts.h"
#include "database/server/Listeners.h"
#include "database/server/Tree.h"

namespace dunmere::db {

/// Answers requests, each connection's in order. It knows neither sockets nor threads: the caller sends the output
/// once the storage has synced, and has the password jobs run.
class Service {
 public:
  Service(Storage& storage, std::function<void(PasswordJob)> startJob);

  void Receive(ConnectionId connection, Request request);
  /// Takes back a job that has run.
  void Resume(const PasswordJob& job);
  void Close(ConnectionId connection);
  /// Forgets a connection without touching the storage, for when that has failed.
  void Abandon(ConnectionId connection);

  std::vector<Outgoing> TakeOutput() { return std::exchange(output_, {}); }

 private:
  struct Peer {
    ConnectionId id = 0;
    std::string userId;
    std::optional<RequestId> signingIn;
    std::deque<Request> backlog;  ///< What came while `signingIn`.
    std::set<Path> removals;
  };

  void WorkOff(Peer& peer);
  /// Nothing when the answer has to wait for a password job.
  std::optional<Reply> Answer(Peer& peer, const Request& request);
  std::optional<Reply> BeginSignIn(Peer& peer, const Request& request);
  void SignOut(Peer& peer);
  Reply Apply(const Peer& peer, const Request& commit);
  Error Listen(const Peer& peer, const Request& request);
  Error RemoveOnDisconnect(Peer& peer, const Path& path);

  Storage& storage_;
  std::function<void(PasswordJob)> startJob_;
  Tree tree_;
  Accounts accounts_;
  Listeners listeners_;
  std::map<ConnectionId, Peer> peers_;
  std::vector<Outgoing> output_;
};

}  // namespace dunmere::db
