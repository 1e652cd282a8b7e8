#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "database/protocol/Mailbox.h"
#include "database/protocol/Messages.h"
#include "database/protocol/SocketLoop.h"

namespace dunmere::db {

inline constexpr std::chrono::milliseconds kRequestTimeout = std::chrono::seconds(10);

struct ClientOptions {
  std::optional<Address> address;  ///< Without one, every request fails as if the server were down.
  std::chrono::milliseconds timeout = kRequestTimeout;
  std::filesystem::path trustedCertificate;  ///< Besides the system's authorities.
  std::string localAddress;                  ///< To connect from, on a machine with several; empty for any.
};

/// One user's connection to the database. It belongs to one thread, and calls handlers only inside `Poll`.
///
/// Requests take effect in the order of the calls, and each handler is called once, at the latest when the time-out
/// has passed. Nothing is retried; but after a dropped connection the next request connects, signs in and starts the
/// listeners again.
class Client {
 public:
  using Handler = std::function<void(const Reply&)>;
  using Time = std::chrono::steady_clock::time_point;

  explicit Client(ClientOptions options);
  ~Client();

  void Send(Request request, Handler handler = {});
  /// For a step of something longer, such as a transaction: later requests wait until the handler has run, and what
  /// the handler sends goes before them.
  void SendStep(Request request, Handler handler);

  void CreateAccount(std::string email, std::string password, Handler handler);
  void SignIn(std::string email, std::string password, Handler handler);
  void SignOut();
  /// Empty while nobody is signed in.
  const std::string& UserId() const { return userId_; }

  /// `op` is one of the two that listen. The handler gets each event, and an error when the listener is refused or
  /// the connection drops. No child is reported twice.
  RequestId Listen(Op op, Path path, Handler handler);
  /// The handler is not called again.
  void StopListening(RequestId listener);

  /// Sends `request` again on each new connection, after the sign-in and the listeners, such as a write of what
  /// the server forgets when a connection ends. Its answers are not awaited. Not sent now.
  RequestId Renew(Request request);
  void StopRenewing(RequestId renewal);

  void Poll();
  bool IsIdle() const { return held_.empty() && sent_.empty(); }
  void WaitUntilIdle(Time deadline = Time::max());

 private:
  struct Call {
    Request request;
    Handler handler;
    bool isStep = false;
    Time deadline;
  };
  struct Listener {
    Request request;
    Handler handler;
    bool wasSent = false;
    std::set<std::string> seenChildren;
  };
  /// From the network thread. Without a reply it says that the connection has ended.
  struct Arrival {
    ConnectionId connection = 0;
    std::optional<Reply> reply;
  };

  RequestId Enqueue(Request request, Handler handler, bool isStep);
  void SendHeld();
  void Transmit(Call call);
  std::optional<Error> AnswerLocally(const Call& call, std::size_t bytes) const;
  void Connect();
  void Disconnect(Error error);
  void Receive(const Arrival& arrival);
  void Finish(const Call& call, const Reply& reply);
  void Notify(const Reply& event);
  void ExpireOverdue();

  const ClientOptions options_;
  Mailbox<Arrival> arrivals_;
  std::unique_ptr<SocketLoop> sockets_;
  ConnectionId connection_ = 0;

  RequestId lastId_ = 0;
  std::deque<Call> held_;
  std::map<RequestId, Call> sent_;
  bool isStepRunning_ = false;
  std::map<RequestId, Listener> listeners_;
  std::map<RequestId, Request> renewals_;

  std::string userId_;
  std::optional<Request> signIn_;  ///< Repeated on each new connection.
};

}  // namespace dunmere::db
