#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "database/protocol/Address.h"

namespace dunmere::db {

/// Never 0, and never used twice by one loop.
using ConnectionId = std::uint64_t;

struct SocketOptions {
  Address address;
  bool isServer = false;              ///< Listens on the address instead of connecting to it.
  std::filesystem::path certificate;  ///< A server's own; for a client, one to trust besides the system's.
  std::filesystem::path privateKey;
  std::string localAddress;  ///< For a client: the address to connect from; empty for any.
  int maxSockets = 0;        ///< 0: as many as the process may open.

  /// Called on the loop's thread. `opened` tells a server of each connection and the address that it comes from,
  /// before any of its messages. `closed` also reports a connection that could not be made.
  std::function<void(ConnectionId, std::string_view address)> opened;
  /// The message is the callee's to keep.
  std::function<void(ConnectionId, std::string message)> received;
  std::function<void(ConnectionId, std::string_view reason)> closed;
  /// After each round of the callbacks above, for one that gathers what they bring and hands it on at once.
  std::function<void()> served;
};

/// Raises the process's limit on open files, which is usually 1024. Call it before opening a loop.
void AllowManyConnections();

/// WebSocket connections of either end, served by one thread. Every function may be called from any thread.
/// A connection that breaks the limit on a message or on queued output is closed, and so is a client that sends a
/// server a binary message.
/// A process should have one secure loop at a time: the library keeps part of its TLS state in globals.
class SocketLoop {
 public:
  static Result<std::unique_ptr<SocketLoop>> Open(SocketOptions options);
  virtual ~SocketLoop() = default;

  /// Starts the thread. No callback is made before.
  virtual void Start() = 0;
  /// Ends the thread and every connection. No callback is made after, and what is sent then is ignored.
  virtual void Stop() = 0;

  /// The port that a server listens on.
  virtual int Port() const = 0;

  /// Returns at once; messages wait until the connection stands.
  virtual ConnectionId Connect() = 0;
  virtual void Send(ConnectionId connection, std::string_view message) = 0;
  struct Outgoing {
    ConnectionId connection = 0;
    std::string message;
  };
  /// Sends each in turn, handed to the loop's thread all at once, so that many answers cost it one wake-up.
  virtual void Send(std::vector<Outgoing> messages) = 0;
  /// Discards what was not sent yet.
  virtual void Close(ConnectionId connection) = 0;
};

}  // namespace dunmere::db
