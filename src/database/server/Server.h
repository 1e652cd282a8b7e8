#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "database/protocol/Mailbox.h"
#include "database/server/FairQueue.h"
#include "database/server/Service.h"

namespace dunmere::db {

struct ServerOptions {
  std::filesystem::path file;
  Address address;  ///< By default a free port that only this machine can reach.
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  std::string developerId;  ///< Named as a developer on starting, unless empty.
  int maxSockets = 0;       ///< 0: as many as the process may open.
  int passwordThreads = 1;
  PasswordCost passwordCost;
  AccountLimits accountLimits;
};

/// The running database. One thread serves the sockets; a few decode and check what they are sent, each connection on
/// one of them, so that its requests stay in order; one answers all the requests that have gathered in one
/// transaction; one syncs what the transactions made and then encodes and sends their answers, so that the next
/// transaction is worked out while the last is synced, and one sync covers all that has gathered; a few hash
/// passwords. Transactions that changed nothing, such as batches of reads, need no sync of their own, and when nothing
/// made before them still waits for its sync, the thread that made them answers them at once. Each thread hands on
/// what it has in groups, so that a wake-up serves many requests.
class Server {
 public:
  static Result<std::unique_ptr<Server>> Start(const ServerOptions& options);
  /// Serves `storage` instead of the file that the options name.
  static Result<std::unique_ptr<Server>> Start(const ServerOptions& options, std::unique_ptr<Storage> storage);
  /// Everything acknowledged is on the disk already; requests that still wait are dropped with their connections.
  ~Server();

  /// With the port that was really taken.
  const Address& ListeningOn() const { return address_; }

 private:
  struct Opened {
    std::string address;
  };
  struct Closed {};
  /// What a connection's decoder is handed, in the order that the sockets saw it.
  struct Arrival {
    ConnectionId connection = 0;
    std::variant<std::string, Opened, Closed> what;  ///< A message, or news of the connection.
  };
  struct Work {
    ConnectionId connection = 0;
    std::variant<Request, PasswordJob, Opened, Closed> what;
  };
  /// A transaction that has been made, and what may be sent once it is on the disk.
  struct Made {
    std::vector<Outgoing> output;
    std::vector<ConnectionId> connections;
    bool hasChanged = false;
  };

  Server() = default;

  Result<> Listen(const ServerOptions& options);
  Result<> Prepare(const ServerOptions& options, std::unique_ptr<Storage> storage);
  void Arrive(Arrival arrival);
  void Decode(Arrival& arrival, std::vector<Work>& decoded);
  void OnMessage(ConnectionId connection, std::string_view message, std::vector<Work>& decoded);
  bool IsOpen(ConnectionId connection);
  void HashPasswords(const PasswordCost& cost);
  void RunBatch(std::vector<Work> batch);
  void SyncAndDeliver(std::vector<Made> made);
  void Do(Work& work);
  void Deliver(const std::vector<Outgoing>& output);

  std::unique_ptr<Storage> storage_;
  std::vector<std::unique_ptr<Mailbox<Arrival>>> arrivals_;  ///< One for each decoder.
  std::vector<std::vector<Arrival>> gathered_;  ///< For each decoder, on the sockets' thread, until a round ends.
  Mailbox<Work> work_;
  Mailbox<Made> made_;
  std::mutex waitingMutex_;
  std::size_t waiting_ = 0;  ///< Transactions in `made_` or being synced, whose answers have not been sent.
  FairQueue<PasswordJob> passwordJobs_;
  std::unique_ptr<Service> service_;

  std::mutex unansweredMutex_;
  std::map<ConnectionId, std::size_t> unanswered_;

  Address address_;
  std::unique_ptr<SocketLoop> sockets_;
  std::vector<std::thread> threads_;
};

}  // namespace dunmere::db
