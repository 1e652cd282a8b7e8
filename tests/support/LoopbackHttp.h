#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "fmt/format.h"

namespace dunmere {

/// A web server on a loopback port that answers every request with one reply, for a stream player to fetch. It is
/// bounded: a few connections, and it stops by itself after `lifetime` even if nobody stops it.
class LoopbackHttp {
 public:
  struct Reply {
    int status = 200;
    std::string contentType = "audio/mpeg";
    std::string body;
  };

  explicit LoopbackHttp(Reply reply, std::chrono::seconds lifetime = std::chrono::seconds(120))
      : reply_(std::move(reply)), deadline_(std::chrono::steady_clock::now() + lifetime) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picked a free one at bind; this reads it back for
    // Url.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  ~LoopbackHttp() {
    // The order matters: the flag lets Serve end, join waits for it, and only then may the
    // listener it polls be closed.
    isStopping_ = true;
    thread_.join();
    close(listener_);
  }

  std::string Url(std::string_view path = "/stream.mp3") const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
  }
  // Counts accepted connections, including those that left before a full request.
  int Connections() const { return connections_; }

 private:
  static constexpr int kMostConnections = 8;

  bool IsOver() const { return isStopping_ || std::chrono::steady_clock::now() > deadline_; }

  void Serve() {
    while (!IsOver() && connections_ < kMostConnections) {
      pollfd waiting{listener_, POLLIN, 0};
      // Waits at most 50 ms at a time, so that a stop or the deadline is noticed even when nobody
      // connects.
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      ++connections_;
      Answer(connection);
      close(connection);
    }
  }

  void Answer(int connection) {
    std::string request;
    char buffer[2048];
    // A request may arrive in pieces, so the blank line that ends its headers is sought in all the
    // text so far. What was asked for plays no part in the reply.
    while (request.find("\r\n\r\n") == std::string::npos && !IsOver()) {
      pollfd readable{connection, POLLIN, 0};
      if (poll(&readable, 1, 50) <= 0) continue;
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    // No length is given: the reply ends where Serve closes the connection, as HTTP/1.0 allows.
    const std::string head = fmt::format("HTTP/1.0 {} {}\r\nContent-Type: {}\r\nConnection: close\r\n\r\n",
                                         reply_.status, reply_.status == 200 ? "OK" : "Not Found", reply_.contentType);
    Send(connection, head);
    Send(connection, reply_.body);
  }

  /// Gives up when the player has gone, or the server's time is over.
  void Send(int connection, std::string_view bytes) {
    while (!bytes.empty() && !IsOver()) {
      pollfd writable{connection, POLLOUT, 0};
      if (poll(&writable, 1, 50) <= 0) continue;
      // MSG_NOSIGNAL turns a write to a departed player into an error result instead of a SIGPIPE
      // that would end the process. Fewer bytes may go out than were offered, so only those sent
      // are dropped from the front.
      const ssize_t sent = send(connection, bytes.data(), std::min<std::size_t>(bytes.size(), 16384), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  Reply reply_;
  std::chrono::steady_clock::time_point deadline_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> isStopping_ = false;
  std::atomic<int> connections_ = 0;
  std::thread thread_;
};

}  // namespace dunmere
