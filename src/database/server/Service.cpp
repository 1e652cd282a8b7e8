/*
 * Turns each connection's requests into replies and events, which gather in one output queue until
 * the caller takes them. A request joins its connection's backlog and is worked off at once,
 * unless a password job is under way; the job's return resumes the backlog. Commits, and the
 * removals left for the end of a session, share one path that checks the creation allowances,
 * writes to the tree and announces changes to listeners. Nothing here locks, so calls must come
 * from one thread at a time.
 */
#include "database/server/Service.h"

#include <algorithm>

#include "database/server/AccessRules.h"

namespace dunmere::db {
namespace {

constexpr std::chrono::hours kDay{24};

/// Lots and messages that one account may create: a burst, and then a steady rate.
constexpr double kLotBurst = 20;
// One lot every six seconds, so a spent burst of 20 is full again after two minutes.
constexpr double kLotsPerSecond = 1.0 / 6;
constexpr double kMessageBurst = 40;
constexpr double kMessagesPerSecond = 1;

/// New documents of one kind that a commit would make.
int Creations(Storage& storage, const Request& commit, NodeKind kind) {
  // Removals, which have empty JSON, and writes over existing documents count nothing. This must
  // run before the commit: afterwards the new documents would be found and not counted.
  return static_cast<int>(std::ranges::count_if(commit.writes, [&](const NodeValue& write) {
    const auto place = Locate(write.path);
    return place && place->kind == kind && !write.json.empty() && !storage.Get(place->node);
  }));
}

}  // namespace

Service::Service(Storage& storage, std::function<void(PasswordJob)> startJob, AccountLimits limits)
    : storage_(storage), startJob_(std::move(startJob)), tree_(storage), accounts_(storage), limits_(limits) {}

void Service::Open(ConnectionId connection, std::string address) {
  Peer& peer = peers_[connection];
  peer.id = connection;
  peer.address = std::move(address);
}

void Service::Receive(ConnectionId connection, Request request) {
  Peer& peer = peers_[connection];
  peer.id = connection;
  peer.backlog.push_back(std::move(request));
  WorkOff(peer);
}

void Service::Resume(const PasswordJob& job) {
  // The address gets its slot back before any return below; a skipped job or a closed connection
  // would otherwise hold it for good.
  if (const auto hashes = hashesOf_.find(job.address); hashes != hashesOf_.end() && --hashes->second == 0) {
    hashesOf_.erase(hashes);
  }
  if (job.wasSkipped) return;
  const auto userId = accounts_.Finish(job);
  // An empty user id in the job marks a new account. It counts towards the daily limit even if its
  // connection has gone by now.
  if (userId && job.userId.empty()) accountsMade_[job.address].push_back(std::chrono::system_clock::now());
  const auto found = peers_.find(job.connection);
  if (found == peers_.end() || !found->second.signingIn) return;

  Peer& peer = found->second;
  // Signing in again as the same user keeps listeners and removals. For another user, the old one
  // is signed out first, while the peer still has the old id. A failed sign-in leaves the old user
  // in place.
  if (userId && *userId != peer.userId) {
    SignOut(peer);
    peer.userId = *userId;
  }
  output_.push_back({peer.id, {*peer.signingIn, userId ? Error::None : userId.error(), {userId.value_or("")}}});
  peer.signingIn.reset();
  WorkOff(peer);
}

void Service::Close(ConnectionId connection) {
  if (auto entry = peers_.extract(connection)) SignOut(entry.mapped());
}

void Service::Abandon(ConnectionId connection) {
  listeners_.RemoveAll(connection);
  peers_.erase(connection);
}

void Service::WorkOff(Peer& peer) {
  // When a read follows a sign-in, the sign-in starts a job and the read stays queued until
  // Resume, so it is answered for the new user.
  while (!peer.signingIn && !peer.backlog.empty()) {
    const Request request = std::move(peer.backlog.front());
    peer.backlog.pop_front();
    if (std::optional<Reply> reply = Answer(peer, request)) {
      reply->id = request.id;
      output_.push_back({peer.id, std::move(*reply)});
    }
  }
}

std::optional<Reply> Service::Answer(Peer& peer, const Request& request) {
  if (!IsWellFormed(request)) return Reply{.error = Error::InvalidRequest};
  if (request.op == Op::CreateAccount || request.op == Op::SignIn) return BeginSignIn(peer, request);
  if (peer.userId.empty()) return Reply{.error = Error::NotSignedIn};

  switch (request.op) {
    case Op::Read: return tree_.Read(peer.userId, request.path, request.query);
    case Op::Commit: return Apply(peer, request);
    case Op::ListenToChildren:
    case Op::ListenToValue: return Reply{.error = Listen(peer, request)};
    case Op::RemoveOnDisconnect: return Reply{.error = RemoveOnDisconnect(peer, request.path)};
    case Op::KeepOnDisconnect: peer.removals.erase(request.path); break;
    case Op::StopListening: listeners_.Remove(peer.id, request.listener); break;
    case Op::SignOut: SignOut(peer); break;
    case Op::CreateAccount:
    case Op::SignIn: break;
  }
  return Reply{};
}

std::optional<Reply> Service::BeginSignIn(Peer& peer, const Request& request) {
  // However many connections an address opens, it waits for its own hashes, and others do not.
  int& hashes = hashesOf_[peer.address];
  const auto now = std::chrono::system_clock::now();
  if (hashes >= kMaxHashesPerAddress || (request.op == Op::CreateAccount && !MayMakeAccount(peer.address, now))) {
    if (hashes == 0) hashesOf_.erase(peer.address);
    return Reply{.error = Error::TooManyRequests};
  }
  auto job = accounts_.Begin(request, peer.address, now);
  if (!job) {
    if (hashes == 0) hashesOf_.erase(peer.address);
    return Reply{.error = job.error()};
  }
  ++hashes;
  job->connection = peer.id;
  peer.signingIn = request.id;
  startJob_(std::move(*job));
  return std::nullopt;
}

bool Service::MayMakeAccount(const std::string& address, Time now) {
  if (limits_.newAccountsPerDay <= 0) return true;
  const auto found = accountsMade_.find(address);
  if (found == accountsMade_.end()) return true;
  std::deque<Time>& made = found->second;
  while (!made.empty() && made.front() <= now - kDay) made.pop_front();
  if (made.empty()) accountsMade_.erase(found);
  return std::ssize(made) < limits_.newAccountsPerDay;
}

bool Service::Allowance::Has(int count, Time now, double burst, double perSecond) {
  if (count == 0) return true;
  const double elapsed = std::chrono::duration<double>(now - refilled).count();
  // Below 0 means a first use and gives the whole burst. With 2 lots left and 30 seconds gone, 30
  // / 6 adds 5 and makes 7, so 6 would pass and 8 would not. A clock set back adds nothing.
  // Nothing is spent here; Apply subtracts after the commit.
  left = left < 0 ? burst : std::min(burst, left + std::max(0.0, elapsed) * perSecond);
  refilled = now;
  return left >= count;
}

void Service::SignOut(Peer& peer) {
  listeners_.RemoveAll(peer.id);
  // Applying a removal needs the user id, so that is cleared last. Each is a commit of its own
  // whose reply is dropped, so a refused one does not stop the rest.
  for (const Path& path : std::exchange(peer.removals, {})) Apply(peer, Commit({{path}}));
  peer.userId.clear();
}

Reply Service::Apply(const Peer& peer, const Request& commit) {
  const int lots = Creations(storage_, commit, NodeKind::Lot);
  const int messages = Creations(storage_, commit, NodeKind::Message);
  // Most commits, such as saves of a base, create neither.
  Allowances* allowances = lots + messages > 0 ? &allowances_[peer.userId] : nullptr;
  const auto now = std::chrono::system_clock::now();
  if (allowances && (!allowances->lots.Has(lots, now, kLotBurst, kLotsPerSecond) ||
                     !allowances->messages.Has(messages, now, kMessageBurst, kMessagesPerSecond))) {
    return {.error = Error::TooManyRequests};
  }
  Reply reply = tree_.Commit(peer.userId, commit, [this](const Path& path, const std::string& json) {
    listeners_.Announce(path, json, output_);
  });
  // Only what took effect counts.
  if (allowances && reply.error == Error::None) {
    // Has confirmed both counts against what is left, so subtracting cannot take an allowance
    // below 0, which would read as a first use.
    allowances->lots.left -= lots;
    allowances->messages.left -= messages;
  }
  return reply;
}

Error Service::Listen(const Peer& peer, const Request& request) {
  const auto place = Locate(request.path);
  if (!place || !AccessRules(storage_, peer.userId).MayListen(*place, request.op)) return Error::PermissionDenied;
  if (!listeners_.Add(peer.id, request)) return Error::TooLarge;

  Snapshot present = tree_.Read(peer.userId, request.path, {.last = kMaxQueryLimit}).snapshot;
  // A document is sent as one event and a list as one for each child, so an empty list sends none.
  // They precede the reply to the request, which WorkOff queues later.
  for (Snapshot& snapshot : place->IsDocument() ? std::vector{present} : std::move(present.children)) {
    output_.push_back({peer.id, {.id = request.id, .snapshot = std::move(snapshot), .isEvent = true}});
  }
  return Error::None;
}

Error Service::RemoveOnDisconnect(Peer& peer, const Path& path) {
  const auto place = Locate(path);
  if (!place || !AccessRules(storage_, peer.userId).MayRemoveOnDisconnect(*place)) return Error::PermissionDenied;
  if (peer.removals.size() >= kMaxListeners) return Error::TooLarge;
  peer.removals.insert(path);
  return Error::None;
}

}  // namespace dunmere::db
