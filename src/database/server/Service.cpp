#include "database/server/Service.h"

#include "database/server/AccessRules.h"

namespace dunmere::db {

Service::Service(Storage& storage, std::function<void(PasswordJob)> startJob)
    : storage_(storage), startJob_(std::move(startJob)), tree_(storage), accounts_(storage) {}

void Service::Receive(ConnectionId connection, Request request) {
  Peer& peer = peers_[connection];
  peer.id = connection;
  peer.backlog.push_back(std::move(request));
  WorkOff(peer);
}

void Service::Resume(const PasswordJob& job) {
  const auto userId = accounts_.Finish(job);
  const auto found = peers_.find(job.connection);
  if (found == peers_.end() || !found->second.signingIn) return;

  Peer& peer = found->second;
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
  auto job = accounts_.Begin(request, std::chrono::steady_clock::now());
  if (!job) return Reply{.error = job.error()};
  job->connection = peer.id;
  peer.signingIn = request.id;
  startJob_(std::move(*job));
  return std::nullopt;
}

void Service::SignOut(Peer& peer) {
  listeners_.RemoveAll(peer.id);
  for (const Path& path : std::exchange(peer.removals, {})) Apply(peer, Commit({{path}}));
  peer.userId.clear();
}

Reply Service::Apply(const Peer& peer, const Request& commit) {
  return tree_.Commit(peer.userId, commit,
                      [this](const Path& path, const std::string& json) { listeners_.Announce(path, json, output_); });
}

Error Service::Listen(const Peer& peer, const Request& request) {
  const auto place = Locate(request.path);
  if (!place || !AccessRules(storage_, peer.userId).MayListen(*place, request.op)) return Error::PermissionDenied;
  if (!listeners_.Add(peer.id, request)) return Error::TooLarge;

  Snapshot present = tree_.Read(peer.userId, request.path, {.last = kMaxQueryLimit}).snapshot;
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
