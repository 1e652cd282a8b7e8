/*
 * Queues requests, sends them over one connection at a time and hands the answers to their
 * handlers. A call waits in `held_`, moves to `sent_` when Transmit sends or answers it, and
 * leaves through Finish. The network callbacks only post to `arrivals_`; Poll takes these arrivals
 * on the owner's thread, so the other members need no lock. Connections are opened only when a
 * request needs one, and Connect then repeats the sign-in, the listeners and the renewals.
 */
#include "database/client/Client.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "database/protocol/Limits.h"

namespace dunmere::db {
namespace {

/// Leaves room below the server's limit for what a new connection repeats.
constexpr std::size_t kWindow = kMaxUnanswered / 2;
constexpr int kMaxSockets = 32;
constexpr std::size_t kMaxCredentialBytes = kKiB;

// A steady clock, so that setting the system's time moves no deadline.
Client::Time Now() { return std::chrono::steady_clock::now(); }

/// A closed connection has done these already.
bool OnlyUndoes(Op op) { return op == Op::SignOut || op == Op::StopListening || op == Op::KeepOnDisconnect; }

/// Players are only told "no connection", so these would otherwise go unseen.
bool IsFaultOfRequest(Error error) {
  return error == Error::InvalidRequest || error == Error::PermissionDenied || error == Error::TooLarge;
}

}  // namespace

Client::Client(ClientOptions options) : options_(std::move(options)) {
  // Here and when Open fails, `sockets_` stays null, and AnswerLocally answers with Disconnected
  // what would need the server.
  if (!options_.address) return;
  auto sockets = SocketLoop::Open({
      .address = *options_.address,
      .certificate = options_.trustedCertificate,
      .localAddress = options_.localAddress,
      .maxSockets = kMaxSockets,
      .received = [this](ConnectionId id, std::string_view message) { arrivals_.Post({id, DecodeReply(message)}); },
      .closed =
          [this](ConnectionId id, std::string_view reason) {
            Log("Database {}: {}", options_.address->Url(), reason);
            arrivals_.Post({id});
          },
  });
  if (!sockets) {
    Log("Database: {}", sockets.error());
    return;
  }
  sockets_ = std::move(*sockets);
  sockets_->Start();
}

// The loop's callbacks use `arrivals_` and `options_`, so it goes first, while both still exist.
Client::~Client() { sockets_.reset(); }

void Client::Send(Request request, Handler handler) { Enqueue(std::move(request), std::move(handler), false); }

void Client::SendStep(Request request, Handler handler) { Enqueue(std::move(request), std::move(handler), true); }

void Client::CreateAccount(std::string email, std::string password, Handler handler) {
  SendStep({.op = Op::CreateAccount, .email = std::move(email), .password = std::move(password)}, std::move(handler));
}

void Client::SignIn(std::string email, std::string password, Handler handler) {
  SendStep({.op = Op::SignIn, .email = std::move(email), .password = std::move(password)}, std::move(handler));
}

void Client::SignOut() {
  // Empty at once for the caller, though the request may still wait in `held_`. Transmit clears it
  // again, as a sign-in queued earlier can finish in between.
  userId_.clear();
  Send({.op = Op::SignOut});
}

RequestId Client::Listen(Op op, Path path, Handler handler) {
  const Request request{.op = op, .path = std::move(path), .id = ++lastId_};
  // Stored before Enqueue, which may transmit at once and then looks the listener up to set
  // `wasSent`. The call itself gets no handler: events and errors reach the listener through
  // Notify.
  listeners_[request.id] = {request, std::move(handler)};
  return Enqueue(request, {}, false);
}

void Client::StopListening(RequestId listener) {
  // Erased first, so that events already on their way find no listener.
  listeners_.erase(listener);
  Send({.op = Op::StopListening, .listener = listener});
}

RequestId Client::Enqueue(Request request, Handler handler, bool isStep) {
  if (request.id == 0) request.id = ++lastId_;
  const RequestId id = request.id;
  // The deadline counts from here, so time spent in `held_` uses it up too.
  held_.push_back({std::move(request), std::move(handler), isStep, Now() + options_.timeout});
  SendHeld();
  return id;
}

void Client::SendHeld() {
  // A step doesn't wait for the requests sent before it; it only holds back those behind it.
  while (!held_.empty() && !isStepRunning_ && sent_.size() < kWindow) {
    Call call = std::move(held_.front());
    held_.pop_front();
    Transmit(std::move(call));
  }
}

void Client::Transmit(Call call) {
  const RequestId id = call.request.id;
  if (call.request.op == Op::SignOut) {
    userId_.clear();
    signIn_.reset();
  }
  const std::string message = Encode(call.request);
  if (const auto answer = AnswerLocally(call, message.size())) {
    // Posted instead of handled here, so that the handler runs inside Poll like any other. The
    // connection stays 0, which Receive takes as local.
    arrivals_.Post({.reply = Reply{id, *answer}});
  } else {
    if (connection_ == 0) Connect();
    sockets_->Send(connection_, message);
  }
  // Set only after Connect, which repeats the listeners already marked; this one would otherwise
  // go out twice on a new connection.
  if (const auto listener = listeners_.find(id); listener != listeners_.end()) listener->second.wasSent = true;
  isStepRunning_ = call.isStep;
  sent_[id] = std::move(call);
}

std::optional<Error> Client::AnswerLocally(const Call& call, std::size_t bytes) const {
  const Request& request = call.request;
  if (!IsWellFormed(request)) return Error::InvalidRequest;
  if (bytes > kMaxRequestBytes || request.email.size() + request.password.size() > kMaxCredentialBytes) {
    return Error::TooLarge;
  }
  // Comes before the check of `sockets_`, so signing out without a connection succeeds even if
  // there is no network loop.
  if (OnlyUndoes(request.op)) return connection_ == 0 ? std::optional(Error::None) : std::nullopt;
  if (!sockets_) return Error::Disconnected;
  if (Now() >= call.deadline) return Error::Timeout;
  return std::nullopt;
}

void Client::Connect() {
  connection_ = sockets_->Connect();
  if (!signIn_) return;

  // Their answers are not waited for: the server keeps the order, and `Receive` deals with a refusal.
  signIn_->id = ++lastId_;
  sockets_->Send(connection_, Encode(*signIn_));
  for (const auto& [id, listener] : listeners_) {
    // A listener keeps its id, so events still find it. One not yet sent goes out in its own turn.
    if (listener.wasSent) sockets_->Send(connection_, Encode(listener.request));
  }
  for (auto& [id, renewal] : renewals_) {
    // The new id is in neither `sent_` nor `listeners_`, so Receive drops the answer. The map's
    // key stays the same for StopRenewing.
    renewal.id = ++lastId_;
    sockets_->Send(connection_, Encode(renewal));
  }
}

RequestId Client::Renew(Request request) {
  const RequestId id = ++lastId_;
  renewals_[id] = std::move(request);
  return id;
}

void Client::StopRenewing(RequestId renewal) { renewals_.erase(renewal); }

void Client::Disconnect(Error error) {
  // Zeroed before any handler runs: what a handler sends then opens a new connection, and late
  // arrivals from the old one are ignored.
  if (connection_ != 0) sockets_->Close(std::exchange(connection_, 0));
  std::vector<RequestId> interrupted;
  for (const auto& [id, listener] : listeners_) {
    // A listener whose request is still in `sent_` hears of the error from Finish, and would
    // otherwise be told twice.
    if (listener.wasSent && !sent_.contains(id)) interrupted.push_back(id);
  }
  // `sent_` is emptied first, so requests that these handlers send are not ended with the old
  // error.
  for (const auto& [id, call] : std::exchange(sent_, {})) Finish(call, {id, error});
  for (const RequestId id : interrupted) Notify({id, error});
}

void Client::Poll() {
  for (const Arrival& arrival : arrivals_.Take()) Receive(arrival);
  ExpireOverdue();
  SendHeld();
}

void Client::Receive(const Arrival& arrival) {
  const bool isLocal = arrival.connection == 0;
  if (!isLocal && arrival.connection != connection_) return;
  if (!arrival.reply) return Disconnect(Error::Disconnected);

  const Reply& reply = *arrival.reply;
  if (reply.isEvent) return Notify(reply);
  // Taken out before its handler runs, so no call is finished twice.
  if (const auto call = sent_.extract(reply.id)) return Finish(call.mapped(), reply);
  if (signIn_ && reply.id == signIn_->id && reply.error != Error::None) {
    // Whatever follows on this connection would be refused; a new one tries again.
    Disconnect(Error::NotSignedIn);
  }
}

void Client::Finish(const Call& call, const Reply& reply) {
  const Request& request = call.request;
  if (reply.error != Error::None) {
    if (IsFaultOfRequest(reply.error)) Log("Database: a request was refused: {}", NameOf(reply.error));
    // Reaches a refused listener; for other requests no listener has this id, and nothing happens.
    Notify(reply);
  } else if (request.op == Op::SignIn || request.op == Op::CreateAccount) {
    userId_ = reply.snapshot.key;
    // A new account is repeated as a sign-in too, since it exists by then.
    signIn_ = Request{.op = Op::SignIn, .email = request.email, .password = request.password};
  }

  std::deque<Call> later;
  if (call.isStep) {
    // Setting the queue aside lets the handler's requests go first. With A and B held, a handler
    // that sends steps C and D gets C sent at once, and the queue becomes D, A, B.
    later.swap(held_);
    isStepRunning_ = false;
  }
  if (call.handler) call.handler(reply);
  std::ranges::move(later, std::back_inserter(held_));
}

void Client::Notify(const Reply& event) {
  const auto found = listeners_.find(event.id);
  if (found == listeners_.end()) return;
  Listener& listener = found->second;
  const bool isChild = listener.request.op == Op::ListenToChildren && event.error == Error::None;
  // The keys outlive the connection, so a child that a restarted listener reports again is
  // dropped. Errors skip this test.
  if (isChild && !listener.seenChildren.insert(event.snapshot.key).second) return;
  // A copy, as the handler may stop its own listener.
  const Handler handler = listener.handler;
  handler(event);
}

void Client::ExpireOverdue() {
  const auto isOverdue = [](const auto& entry) { return Now() >= entry.second.deadline; };
  // One overdue request ends the whole connection, and all others in `sent_` get Timeout as well.
  if (std::ranges::any_of(sent_, isOverdue)) Disconnect(Error::Timeout);
}

void Client::WaitUntilIdle(Time deadline) {
  while (!IsIdle() && Now() < deadline) {
    Time wakeUp = deadline;
    // With 30 seconds to wait and a request due in 10, it wakes after 10 so that Poll can expire
    // it. Held calls need no wake-up, as they wait only behind sent ones.
    for (const auto& [id, call] : sent_) wakeUp = std::min(wakeUp, call.deadline);
    arrivals_.WaitUntil(wakeUp);
    Poll();
  }
}

}  // namespace dunmere::db
