#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dunmere::load {

/// The frames of a WebSocket client, written and read by hand: the load generator must cost far less than the server
/// that it measures, and a general library's client spends more on taking in a frame than the server on answering it.
enum class Opcode : std::uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

/// One whole frame from a client to a server, which masks its payload with `mask`.
std::string ClientFrame(Opcode opcode, std::string_view payload, std::uint32_t mask);

/// A message, or a control frame, as it came.
struct Message {
  Opcode opcode = Opcode::Text;
  std::string payload;
};

/// Takes in what a server sends, in pieces of any size, and gives out whole messages, joining fragments. A frame that
/// no server may send (a masked one, reserved bits, a broken fragment, one over `maxBytes`) throws a `FatalError`.
class FrameReader {
 public:
  explicit FrameReader(std::size_t maxBytes) : maxBytes_(maxBytes) {}

  void Add(std::string_view bytes) { buffer_.append(bytes); }
  /// The next whole message or control frame, or nothing until more bytes have come.
  std::optional<Message> Next();

 private:
  std::size_t maxBytes_;
  std::string buffer_;
  std::size_t at_ = 0;  ///< Where the next frame begins in `buffer_`.
  std::optional<Message> fragments_;
};

/// The request that opens a WebSocket connection, with `key` (16 bytes in base64) and the subprotocol.
std::string Handshake(std::string_view host, int port, std::string_view key, std::string_view protocol);
/// The length of the server's answer to the handshake, once `received` holds all of it and it switches protocols to
/// `protocol`; 0 while it needs more. An answer that refuses throws a `FatalError`.
std::size_t HandshakeAnswerLength(std::string_view received, std::string_view protocol);

}  // namespace dunmere::load
