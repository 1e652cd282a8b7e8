/*
 * Carries text messages over WebSockets, as server or client, on one thread of its own that runs
 * libwebsockets. Calls from other threads become tasks in a mailbox; the thread runs them in order
 * and then lets the library serve its sockets, whose callbacks end in Handle. Because tasks and
 * callbacks share that thread, the tables of peers need no lock. A message goes from Send through
 * Queue to Write, and incoming pieces gather in Receive until the message is whole. Open comes
 * before Start, and Stop ends the thread before it destroys the context.
 */
#include "database/protocol/SocketLoop.h"

#include <libwebsockets.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/protocol/Limits.h"
#include "database/protocol/Mailbox.h"
#include "database/protocol/ThreadName.h"

namespace dunmere::db {
namespace {

// The client asks for this name in Dial and the server offers it in Describe, so both ends must
// agree on it.
constexpr const char* kProtocolName = "dunmere-db-1";
constexpr std::size_t kReceiveChunk = 16 * kKiB;
constexpr std::size_t kSendChunk = 64 * kKiB;
/// The library reserves a little memory for each.
constexpr rlim_t kMaxOpenFiles = 65536;

/// So that a machine that has vanished is noticed within a minute.
constexpr lws_retry_bo_t kKeepAlive = {.secs_since_valid_ping = 30, .secs_since_valid_hangup = 60};

class LwsLoop final : public SocketLoop {
 public:
  explicit LwsLoop(SocketOptions options) : options_(std::move(options)) {}
  ~LwsLoop() override { LwsLoop::Stop(); }

  Result<> CreateContext() {
    static std::once_flag quiet;
    std::call_once(quiet, [] { lws_set_log_level(0, nullptr); });

    lws_context_creation_info info = Describe();
    context_ = lws_create_context(&info);
    // Describe asks for explicit vhosts, so the context comes without one and needs this second
    // call. If it fails, the destructor still destroys the context.
    lws_vhost* vhost = context_ ? lws_create_vhost(context_, &info) : nullptr;
    if (!vhost) {
      const Address& address = options_.address;
      if (!options_.isServer) return Failure("cannot prepare a connection to " + address.Url());
      return Failure("cannot listen on " + address.Url() + ": the address is in use or not this machine's" +
                     (address.isSecure ? ", or the certificate and its key cannot be used" : ""));
    }
    port_ = lws_get_vhost_listen_port(vhost);
    return {};
  }

  void Start() override {
    thread_ = std::thread([this] {
      NameThisThread("db-sockets");
      while (!isStopping_) {
        // Take holds the lock only while it empties the mailbox, so a task may itself post
        // another. That one wakes the lws_service below, and the next round runs it.
        for (const auto& task : tasks_.Take()) task();
        lws_service(context_, 0);
        if (options_.served) options_.served();
      }
    });
  }

  void Stop() override {
    // Set before the wake-up, so that the woken thread sees it and leaves its loop. A second call
    // finds nothing to join or destroy. Callbacks of this loop must not call Stop, as a thread
    // cannot join itself.
    isStopping_ = true;
    Wake();
    if (thread_.joinable()) thread_.join();
    const std::lock_guard lock(contextMutex_);
    if (context_) lws_context_destroy(std::exchange(context_, nullptr));
  }

  int Port() const override { return port_; }

  ConnectionId Connect() override {
    const ConnectionId id = ++lastId_;
    // The id is given out before the connection exists. A Send right after it runs behind Dial,
    // and Queue keeps the message until the connection is open.
    Post([this, id] { Dial(id); });
    return id;
  }

  void Send(ConnectionId id, std::string_view message) override {
    Post([this, id, message = std::string(message)]() mutable { Queue(id, std::move(message)); });
  }

  void Send(std::vector<Outgoing> messages) override {
    if (messages.empty()) return;
    Post([this, messages = std::move(messages)]() mutable {
      for (Outgoing& outgoing : messages) Queue(outgoing.connection, std::move(outgoing.message));
    });
  }

  void Close(ConnectionId id) override {
    Post([this, id] {
      if (const auto found = peers_.find(id); found != peers_.end()) Drop(found->second);
    });
  }

 private:
  struct Peer {
    ConnectionId id = 0;
    lws* socket = nullptr;
    bool isOpen = false;
    bool isDropped = false;
    std::string incoming;
    std::deque<std::string> outgoing;
    std::size_t queuedBytes = 0;
  };

  lws_context_creation_info Describe() {
    // Static, as the library goes on using the list after this returns; the empty entry ends it.
    static constexpr lws_protocols kProtocols[] = {
        {.name = kProtocolName, .callback = Callback, .rx_buffer_size = kReceiveChunk, .tx_packet_size = kSendChunk},
        {}};
    const Address& address = options_.address;
    const auto orNull = [](const std::filesystem::path& file) { return file.empty() ? nullptr : file.c_str(); };

    lws_context_creation_info info{};
    info.user = this;
    info.protocols = kProtocols;
    info.gid = info.uid = -1;
    info.alpn = "http/1.1";
    info.pt_serv_buf_size = kSendChunk;
    info.fd_limit_per_thread = options_.maxSockets;
    info.retry_and_idle_policy = &kKeepAlive;
    info.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
    if (address.isSecure) info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    if (!address.IsIpv6() && (options_.isServer || address.IsLoopback()))
      info.options |= LWS_SERVER_OPTION_DISABLE_IPV6;
    // Left unset, the library would send even loopback traffic to the environment's http_proxy.
    if (address.IsLoopback()) info.http_proxy_address = "";

    if (options_.isServer) {
      info.port = address.port;
      info.iface = address.host == "localhost" ? "127.0.0.1" : address.host.c_str();
      if (address.host == "0.0.0.0" || address.host == "::") info.iface = nullptr;
      info.ssl_cert_filepath = orNull(options_.certificate);
      info.ssl_private_key_filepath = orNull(options_.privateKey);
    } else {
      info.port = CONTEXT_PORT_NO_LISTEN;
      info.client_ssl_ca_filepath = orNull(options_.certificate);
    }
    return info;
  }

  void Post(std::function<void()> task) {
    // Only the first task in an empty mailbox has to wake the thread, since one Take also fetches
    // those that came after it. Once the loop is stopping, tasks are dropped, so an id that
    // Connect gives out then never leads to a call of `closed`.
    if (!isStopping_ && tasks_.Post(std::move(task))) Wake();
  }

  void Wake() {
    const std::lock_guard lock(contextMutex_);
    if (context_) lws_cancel_service(context_);
  }

  void Dial(ConnectionId id) {
    const Address& address = options_.address;
    lws_client_connect_info info{};
    info.context = context_;
    info.address = info.host = address.host.c_str();
    info.port = address.port;
    info.path = "/";
    info.protocol = kProtocolName;
    info.alpn = "http/1.1";
    info.retry_and_idle_policy = &kKeepAlive;
    if (!options_.localAddress.empty()) info.iface = options_.localAddress.c_str();
    info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (address.isSecure ? LCCSCF_USE_SSL : 0);
    // A callback during this call finds no peer yet and is passed over, so a failure at this stage
    // is reported from the null result.
    if (lws* socket = lws_client_connect_via_info(&info)) {
      Adopt(id, socket);
    } else {
      options_.closed(id, "cannot be reached");
    }
  }

  void Welcome(lws* socket) {
    Peer& peer = Adopt(++lastId_, socket);
    peer.isOpen = true;
    std::array<char, 64> address{};
    lws_get_peer_simple(socket, address.data(), address.size());
    if (options_.opened) options_.opened(peer.id, address.data());
  }

  // peerOf_ can point into peers_, as an unordered_map does not move its elements when it grows.
  Peer& Adopt(ConnectionId id, lws* socket) { return *(peerOf_[socket] = &(peers_[id] = {id, socket})); }

  void Forget(Peer& peer, std::string_view reason) {
    // Copied, as `peer` is gone after the erase. The library can report one end twice, as closed
    // and then as destroyed; the later call finds no peer, so `closed` runs once for a connection.
    const ConnectionId id = peer.id;
    peerOf_.erase(peer.socket);
    peers_.erase(id);
    options_.closed(id, reason);
  }

  static void Drop(Peer& peer) {
    if (std::exchange(peer.isDropped, true)) return;
    peer.outgoing.clear();
    // Closes later, from the library's own loop, so the caller's Peer is still there on return.
    // Messages that were waiting are lost.
    lws_set_timeout(peer.socket, PENDING_TIMEOUT_CLOSE_SEND, LWS_TO_KILL_ASYNC);
  }

  void Queue(ConnectionId id, std::string message) {
    const auto found = peers_.find(id);
    if (found == peers_.end() || found->second.isDropped) return;
    Peer& peer = found->second;
    peer.queuedBytes += message.size();
    if (peer.queuedBytes > kMaxQueuedBytes) return Drop(peer);
    peer.outgoing.push_back(std::move(message));
    // Write asks again while messages are left, so only the first in an empty queue has to ask.
    // Before the connection is open nothing is asked; its opening does that.
    if (peer.isOpen && peer.outgoing.size() == 1) lws_callback_on_writable(peer.socket);
  }

  bool Write(Peer& peer) {
    if (peer.outgoing.empty()) return true;
    const std::string message = std::move(peer.outgoing.front());
    peer.outgoing.pop_front();
    peer.queuedBytes -= message.size();
    // The library writes its frame's head in front of the payload, so the payload goes with room before it. What the
    // socket does not take at once, the library keeps.
    frame_.resize(LWS_PRE + message.size());
    std::memcpy(frame_.data() + LWS_PRE, message.data(), message.size());
    if (lws_write(peer.socket, frame_.data() + LWS_PRE, message.size(), LWS_WRITE_TEXT) < 0) return false;
    // One message goes out for each writable callback, as the library wants it, so the next one
    // needs a new request.
    if (!peer.outgoing.empty()) lws_callback_on_writable(peer.socket);
    return true;
  }

  bool Receive(Peer& peer, std::string_view piece) {
    const std::size_t limit = options_.isServer ? kMaxRequestBytes : kMaxQueuedBytes;
    if (peer.isDropped || peer.incoming.size() + piece.size() > limit) return false;
    // The protocol is text, and only what the game itself sends.
    if (options_.isServer && lws_frame_is_binary(peer.socket)) return false;
    peer.incoming += piece;
    // A message can come in several frames, and a frame in several pieces: it is whole only when
    // the last frame has no bytes left.
    if (lws_is_final_fragment(peer.socket) && lws_remaining_packet_payload(peer.socket) == 0) {
      options_.received(peer.id, std::exchange(peer.incoming, {}));
    }
    return true;
  }

  /// False closes the connection.
  bool Handle(lws* socket, lws_callback_reasons reason, const char* data, std::size_t size) {
    switch (reason) {
      // A plain HTTP request, which does not ask for a WebSocket, is turned away.
      case LWS_CALLBACK_HTTP: return false;
      case LWS_CALLBACK_ESTABLISHED: Welcome(socket); return true;
      case LWS_CALLBACK_CLIENT_ESTABLISHED:
      case LWS_CALLBACK_RECEIVE:
      case LWS_CALLBACK_CLIENT_RECEIVE:
      case LWS_CALLBACK_SERVER_WRITEABLE:
      case LWS_CALLBACK_CLIENT_WRITEABLE:
      case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
      case LWS_CALLBACK_CLOSED:
      case LWS_CALLBACK_CLIENT_CLOSED:
      case LWS_CALLBACK_WSI_DESTROY: break;
      // Most calls, such as those about the sockets' poll flags around every write, concern no peer.
      default: return true;
    }
    const auto found = peerOf_.find(socket);
    if (found == peerOf_.end()) return true;
    Peer& peer = *found->second;

    switch (reason) {
      case LWS_CALLBACK_CLIENT_ESTABLISHED:
        peer.isOpen = true;
        // Starts on what was queued while connecting; a peer dropped in the meantime is closed
        // instead.
        lws_callback_on_writable(socket);
        return !peer.isDropped;
      case LWS_CALLBACK_RECEIVE:
      case LWS_CALLBACK_CLIENT_RECEIVE: return Receive(peer, {data, size});
      case LWS_CALLBACK_SERVER_WRITEABLE:
      case LWS_CALLBACK_CLIENT_WRITEABLE: return Write(peer);
      case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: Forget(peer, data ? data : "cannot be reached"); return true;
      case LWS_CALLBACK_CLOSED:
      case LWS_CALLBACK_CLIENT_CLOSED:
      case LWS_CALLBACK_WSI_DESTROY: Forget(peer, "the connection was closed"); return true;
      default: return true;
    }
  }

  static int Callback(lws* socket, lws_callback_reasons reason, void*, void* data, std::size_t size) {
    lws_context* context = socket ? lws_get_context(socket) : nullptr;
    auto* loop = context ? static_cast<LwsLoop*>(lws_context_user(context)) : nullptr;
    // lws_context_destroy makes callbacks too. With the flag set they are ignored, so the
    // connections that Stop ends get no call of `closed`.
    if (!loop || loop->isStopping_) return 0;
    return loop->Handle(socket, reason, static_cast<const char*>(data), size) ? 0 : -1;
  }

  const SocketOptions options_;
  std::mutex contextMutex_;  ///< Keeps other threads from waking a context that is being destroyed.
  lws_context* context_ = nullptr;
  int port_ = 0;
  std::atomic<ConnectionId> lastId_ = 0;
  std::atomic<bool> isStopping_ = false;
  Mailbox<std::function<void()>> tasks_;
  std::unordered_map<ConnectionId, Peer> peers_;
  std::unordered_map<lws*, Peer*> peerOf_;
  std::vector<unsigned char> frame_;  ///< Where a message is written from, on the loop's thread.
  std::thread thread_;
};

}  // namespace

void AllowManyConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // A soft limit of 1024 under a hard one of 4096 becomes 4096; under a hard one of 1048576 it
  // becomes 65536. A soft limit above 65536 is lowered to it.
  limit.rlim_cur = std::min(limit.rlim_max, kMaxOpenFiles);
  setrlimit(RLIMIT_NOFILE, &limit);
}

Result<std::unique_ptr<SocketLoop>> SocketLoop::Open(SocketOptions options) {
  auto loop = std::make_unique<LwsLoop>(std::move(options));
  // On failure the loop is destroyed on return, and Stop copes with a thread that was never
  // started.
  if (const auto created = loop->CreateContext(); !created) return Failure(created.error());
  return loop;
}

}  // namespace dunmere::db
