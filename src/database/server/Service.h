#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "database/server/Accounts.h"
#include "database/server/Listeners.h"
#include "database/server/Tree.h"

namespace dunmere::db {

/// What an operator may set about the accounts that one address makes.
struct AccountLimits {
  int newAccountsPerDay = 0;  ///< For each address; 0 for no limit.
};

/// Answers requests, each connection's in order. It knows neither sockets nor threads: the caller sends the output
/// once the storage has synced, and has the password jobs run.
class Service {
 public:
  Service(Storage& storage, std::function<void(PasswordJob)> startJob, AccountLimits limits = {});

  /// `address` is where the connection comes from.
  void Open(ConnectionId connection, std::string address);
  void Receive(ConnectionId connection, Request request);
  /// Takes back a job that has run.
  void Resume(const PasswordJob& job);
  void Close(ConnectionId connection);
  /// Forgets a connection without touching the storage, for when that has failed.
  void Abandon(ConnectionId connection);

  std::vector<Outgoing> TakeOutput() { return std::exchange(output_, {}); }

 private:
  using Time = std::chrono::system_clock::time_point;

  struct Peer {
    ConnectionId id = 0;
    std::string address;
    std::string userId;
    std::optional<RequestId> signingIn;
    std::deque<Request> backlog;  ///< What came while `signingIn`.
    std::set<Path> removals;
  };

  /// Refills at a steady rate, up to a burst.
  struct Allowance {
    double left = -1;  ///< Below 0 before its first use.
    Time refilled;

    /// Refills it, and tells whether `count` can be spent.
    bool Has(int count, Time now, double burst, double perSecond);
  };
  struct Allowances {
    Allowance lots;
    Allowance messages;
  };

  void WorkOff(Peer& peer);
  bool MayMakeAccount(const std::string& address, Time now);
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
  AccountLimits limits_;
  std::map<std::string, int> hashesOf_;                   ///< Password jobs under way, by address.
  std::map<std::string, std::deque<Time>> accountsMade_;  ///< By address, in the last day.
  std::map<std::string, Allowances> allowances_;          ///< By user id.
  std::vector<Outgoing> output_;
};

}  // namespace dunmere::db
