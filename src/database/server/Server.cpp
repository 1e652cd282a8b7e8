#include "database/server/Server.h"

#include <algorithm>
#include <iterator>

#include "core/Log.h"
#include "database/protocol/ThreadName.h"
#include "database/server/SqliteStorage.h"

namespace dunmere::db {
namespace {

/// Enough to make the sync cheap, and few enough that the first of them does not wait long for the last.
constexpr std::size_t kMaxBatch = 256;
/// Checking that a value is JSON is most of a save's work, more than one thread can do for a thousand players.
constexpr std::size_t kDecoders = 4;
/// Requests are handed from one thread to the next in groups, each with one wake-up, but no larger than this, so that
/// the next thread need not wait long for the first of them.
constexpr std::size_t kHandedOnTogether = 8;

Result<> Ready(Storage& storage, const ServerOptions& options) try {
  storage.Transact([&] {
    Tree(storage).ClearPresence();
    if (!options.developerId.empty()) storage.SetRole(options.developerId, Role::Developer, true);
  });
  return {};
} catch (const StorageError& error) {
  return Failure(error.what());
}

}  // namespace

Result<std::unique_ptr<Server>> Server::Start(const ServerOptions& options) { return Start(options, nullptr); }

Result<std::unique_ptr<Server>> Server::Start(const ServerOptions& options, std::unique_ptr<Storage> storage) {
  std::unique_ptr<Server> server(new Server());
  // Listening first, so that a server that cannot does not leave a new, empty database behind.
  const auto ready = server->Listen(options).and_then([&] { return server->Prepare(options, std::move(storage)); });
  if (!ready) return Failure(ready.error());

  Server* self = server.get();
  for (int i = 0; i < options.passwordThreads; ++i) {
    self->threads_.emplace_back([self, cost = options.passwordCost] {
      NameThisThread("db-passwords");
      self->HashPasswords(cost);
    });
  }
  self->gathered_.resize(kDecoders);
  for (std::size_t i = 0; i < kDecoders; ++i) {
    Mailbox<Arrival>& arrivals = *self->arrivals_.emplace_back(std::make_unique<Mailbox<Arrival>>());
    self->threads_.emplace_back([self, &arrivals] {
      NameThisThread("db-decode");
      std::vector<Work> decoded;
      while (arrivals.Wait()) {
        for (Arrival& arrival : arrivals.Take()) {
          self->Decode(arrival, decoded);
          if (decoded.size() >= kHandedOnTogether) self->work_.PostAll(decoded);
        }
        self->work_.PostAll(decoded);
      }
    });
  }
  self->threads_.emplace_back([self] {
    NameThisThread("db-transact");
    while (self->work_.Wait()) self->RunBatch(self->work_.Take(kMaxBatch));
  });
  self->threads_.emplace_back([self] {
    NameThisThread("db-sync");
    while (self->made_.Wait()) self->SyncAndDeliver(self->made_.Take());
  });
  self->sockets_->Start();
  return server;
}

Result<> Server::Prepare(const ServerOptions& options, std::unique_ptr<Storage> storage) {
  if (!storage) {
    auto opened = OpenSqliteStorage(options.file);
    if (!opened) return Failure(opened.error());
    storage = std::move(*opened);
  }
  storage_ = std::move(storage);
  service_ = std::make_unique<Service>(
      *storage_, [this](PasswordJob job) { passwordJobs_.Post(job.address, std::move(job)); }, options.accountLimits);
  return Ready(*storage_, options);
}

Server::~Server() {
  for (const auto& arrivals : arrivals_) arrivals->Close();
  work_.Close();
  made_.Close();
  passwordJobs_.Close();
  for (std::thread& thread : threads_) thread.join();
  if (sockets_) sockets_->Stop();
}

Result<> Server::Listen(const ServerOptions& options) {
  address_ = options.address;
  address_.isSecure = !options.certificate.empty();
  auto sockets = SocketLoop::Open({
      .address = address_,
      .isServer = true,
      .certificate = options.certificate,
      .privateKey = options.privateKey,
      .maxSockets = options.maxSockets,
      .opened = [this](ConnectionId connection,
                       std::string_view address) { Arrive({connection, Opened{std::string(address)}}); },
      .received = [this](ConnectionId connection, std::string message) { Arrive({connection, std::move(message)}); },
      .closed = [this](ConnectionId connection, std::string_view) { Arrive({connection, Closed{}}); },
      .served =
          [this] {
            for (std::size_t i = 0; i < gathered_.size(); ++i) arrivals_[i]->PostAll(gathered_[i]);
          },
  });
  if (!sockets) return Failure(sockets.error());
  sockets_ = std::move(*sockets);
  address_.port = sockets_->Port();
  return {};
}

void Server::Arrive(Arrival arrival) {
  // Decoders start before the sockets and stop after them. What one round of the sockets brings goes on together.
  const std::size_t decoder = arrival.connection % gathered_.size();
  gathered_[decoder].push_back(std::move(arrival));
  if (gathered_[decoder].size() >= kHandedOnTogether) arrivals_[decoder]->PostAll(gathered_[decoder]);
}

void Server::Decode(Arrival& arrival, std::vector<Work>& decoded) {
  const ConnectionId connection = arrival.connection;
  if (const auto* message = std::get_if<std::string>(&arrival.what)) return OnMessage(connection, *message, decoded);
  if (auto* opened = std::get_if<Opened>(&arrival.what)) {
    decoded.push_back({connection, std::move(*opened)});
    return;
  }
  decoded.push_back({connection, Closed{}});
  const std::lock_guard lock(unansweredMutex_);
  unanswered_.erase(connection);
}

void Server::OnMessage(ConnectionId connection, std::string_view message, std::vector<Work>& decoded) {
  std::optional<Request> request = DecodeRequest(message);
  if (request) Tree::JudgeValues(*request);
  const std::lock_guard lock(unansweredMutex_);
  std::size_t& unanswered = unanswered_[connection];
  if (request && unanswered < kMaxUnanswered) {
    ++unanswered;
    decoded.push_back({connection, std::move(*request)});
  } else {
    // Nothing that it has sent after the skipped message may take effect either.
    unanswered = SIZE_MAX;
    sockets_->Close(connection);
  }
}

bool Server::IsOpen(ConnectionId connection) {
  const std::lock_guard lock(unansweredMutex_);
  return unanswered_.contains(connection);
}

void Server::HashPasswords(const PasswordCost& cost) {
  while (std::optional<PasswordJob> job = passwordJobs_.Take()) {
    // Nobody waits for the job of a connection that has gone, so such jobs cannot pile up.
    job->wasSkipped = !IsOpen(job->connection);
    if (!job->wasSkipped) job->Run(cost);
    work_.Post({job->connection, std::move(*job)});
  }
}

void Server::RunBatch(std::vector<Work> batch) {
  Made made;
  try {
    made.hasChanged = storage_->Transact([&] {
      for (Work& work : batch) Do(work);
    });
  } catch (const StorageError& error) {
    // None of it happened, so none of it may be acknowledged or announced. The clients see a lost connection.
    Log("Storage failed: {}", error.what());
    service_->TakeOutput();
    for (const Work& work : batch) {
      sockets_->Close(work.connection);
      service_->Abandon(work.connection);
    }
    return;
  }
  made.output = service_->TakeOutput();
  {
    // What changed nothing is answered at once, unless an earlier transaction still waits for its sync or its answers:
    // this one may have seen what that one made, and a connection's answers keep their order.
    const std::lock_guard lock(waitingMutex_);
    if (made.hasChanged || waiting_ > 0) {
      ++waiting_;
      for (const Work& work : batch) made.connections.push_back(work.connection);
      made_.Post(std::move(made));
      return;
    }
  }
  Deliver(made.output);
}

void Server::SyncAndDeliver(std::vector<Made> made) {
  const bool isSynced = [&] {
    // What changed nothing saw only what earlier transactions made, and those have been synced already or are now.
    if (std::ranges::none_of(made, &Made::hasChanged)) return true;
    try {
      storage_->Sync();
      return true;
    } catch (const StorageError& error) {
      // What may not be on the disk is never acknowledged; the clients see a lost connection.
      Log("Storage failed: {}", error.what());
      return false;
    }
  }();
  if (isSynced) {
    std::vector<Outgoing> output;
    for (Made& transaction : made) std::ranges::move(transaction.output, std::back_inserter(output));
    Deliver(output);
  } else {
    for (const Made& transaction : made) {
      for (const ConnectionId connection : transaction.connections) sockets_->Close(connection);
    }
  }
  const std::lock_guard lock(waitingMutex_);
  waiting_ -= made.size();
}

void Server::Do(Work& work) {
  if (auto* request = std::get_if<Request>(&work.what)) return service_->Receive(work.connection, std::move(*request));
  if (const auto* job = std::get_if<PasswordJob>(&work.what)) return service_->Resume(*job);
  if (auto* opened = std::get_if<Opened>(&work.what))
    return service_->Open(work.connection, std::move(opened->address));
  service_->Close(work.connection);
}

void Server::Deliver(const std::vector<Outgoing>& output) {
  {
    const std::lock_guard lock(unansweredMutex_);
    for (const Outgoing& outgoing : output) {
      if (outgoing.reply.isEvent) continue;
      if (const auto found = unanswered_.find(outgoing.connection); found != unanswered_.end()) --found->second;
    }
  }
  std::vector<SocketLoop::Outgoing> messages;
  messages.reserve(output.size());
  for (const Outgoing& outgoing : output) messages.push_back({outgoing.connection, Encode(outgoing.reply)});
  sockets_->Send(std::move(messages));
}

}  // namespace dunmere::db
