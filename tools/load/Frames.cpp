/*
 * Builds and parses the bytes of a WebSocket connection without touching a socket: callers send
 * what it builds and feed it what they receive. The handshake comes first, and any bytes after its
 * answer already belong to the frames that `FrameReader` takes apart. The reader keeps its place
 * between calls and moves on only past a whole frame. Input that breaks the rules ends in a
 * `FatalError`.
 */
#include "Frames.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "core/Result.h"

namespace dunmere::load {
namespace {

// `kFinal` and `kReserved` are bits of a frame's first byte and `kMasked` of its second, which is
// why two of them can be equal.
constexpr std::uint8_t kFinal = 0x80;
constexpr std::uint8_t kReserved = 0x70;
constexpr std::uint8_t kMasked = 0x80;
// Lengths up to 125 stand in the second byte itself; there 126 announces two more bytes of length,
// and 127 eight.
constexpr std::size_t kShortest16 = 126;
constexpr std::size_t kShortest64 = 65536;

bool IsControl(Opcode opcode) { return static_cast<std::uint8_t>(opcode) >= 0x8; }

// Always throws, and the parser relies on that: the code after a call takes the check as passed.
void Refuse(std::string_view why) { throw FatalError(fmt::format("the server sent a broken frame: {}", why)); }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The parameter is an `unsigned char` because `std::tolower` is undefined for negative values,
  // which a plain `char` may hold.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

}  // namespace

std::string ClientFrame(Opcode opcode, std::string_view payload, std::uint32_t mask) {
  std::string frame;
  // The longest header is 14 bytes: 2, then 8 of length and 4 of mask.
  frame.reserve(payload.size() + 14);
  frame += static_cast<char>(kFinal | static_cast<std::uint8_t>(opcode));
  const std::size_t size = payload.size();
  if (size < kShortest16) {
    frame += static_cast<char>(kMasked | size);
  } else if (size < kShortest64) {
    frame += static_cast<char>(kMasked | 126);
    // The high byte goes first: a size of 300 is sent as 0x01 0x2C.
    for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xFF);
  } else {
    frame += static_cast<char>(kMasked | 127);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xFF);
  }
  std::array<char, 4> key{};
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<char>((mask >> (24 - 8 * i)) & 0xFF);
  frame.append(key.data(), key.size());
  const std::size_t start = frame.size();
  frame.append(payload);
  // Four bytes at a time where it can, which the compiler widens further.
  char* bytes = frame.data() + start;
  std::uint32_t word = 0;
  // The key is copied in the order it has in memory, so that whole words come out the same as
  // single bytes on any byte order. `memcpy` also allows for a payload that is not aligned.
  std::memcpy(&word, key.data(), 4);
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    std::uint32_t chunk = 0;
    std::memcpy(&chunk, bytes + i, 4);
    chunk ^= word;
    std::memcpy(bytes + i, &chunk, 4);
  }
  // The last one to three bytes. `i` is a multiple of 4 here, so the key starts over: of 6 bytes,
  // the last two take `key[0]` and `key[1]`.
  for (; i < size; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % 4]);
  return frame;
}

// Goes round once for each frame, until a message is whole or the bytes run out. A frame cut short
// leaves `at_` where it was, and the next call parses it again from its first byte.
std::optional<Message> FrameReader::Next() {
  for (;;) {
    const std::string_view rest = std::string_view(buffer_).substr(at_);
    if (rest.size() < 2) break;
    const auto first = static_cast<std::uint8_t>(rest[0]);
    const auto second = static_cast<std::uint8_t>(rest[1]);
    if (first & kReserved) Refuse("reserved bits set");
    if (second & kMasked) Refuse("masked");
    const bool isFinal = (first & kFinal) != 0;
    const auto opcode = static_cast<Opcode>(first & 0x0F);

    std::size_t header = 2;
    std::uint64_t size = second & 0x7F;
    if (size >= kShortest16) {
      const std::size_t lengthBytes = size == 126 ? 2 : 8;
      if (rest.size() < header + lengthBytes) break;
      size = 0;
      for (std::size_t i = 0; i < lengthBytes; ++i) size = (size << 8) | static_cast<std::uint8_t>(rest[header + i]);
      header += lengthBytes;
    }
    const std::size_t held = fragments_ ? fragments_->payload.size() : 0;
    // `size` comes from the server and may be close to 2^64, so it is checked alone first, lest
    // the sum wrap round. A frame that is too long is refused by its header, before its payload is
    // stored.
    if (size > maxBytes_ || held + size > maxBytes_) Refuse("too long");
    if (rest.size() < header + size) break;
    const std::string_view payload = rest.substr(header, size);
    at_ += header + size;

    if (IsControl(opcode)) {
      if (!isFinal || size > 125) Refuse("a control frame in pieces or too long");
      // Control frames may come between the fragments of a message, so this one is given out at
      // once and `fragments_` stays as it is.
      return Message{opcode, std::string(payload)};
    }
    if (opcode == Opcode::Continuation) {
      if (!fragments_) Refuse("a continuation of nothing");
      fragments_->payload += payload;
    } else {
      if (fragments_) Refuse("a new message inside another");
      if (opcode != Opcode::Text && opcode != Opcode::Binary) Refuse("an unknown opcode");
      // A message in a single frame passes through here too, and is taken out again just below.
      fragments_ = Message{opcode, std::string(payload)};
    }
    if (isFinal) {
      Message whole = std::move(*fragments_);
      fragments_.reset();
      return whole;
    }
  }
  // What has been read is dropped once it is a good part of the buffer, so that the buffer does not grow forever.
  if (at_ > 0 && at_ * 2 >= buffer_.size()) {
    // Erasing moves the unread rest to the front, so it waits until at least half has been read:
    // of 100 bytes, 60 read are dropped, but 30 are kept for now.
    buffer_.erase(0, at_);
    at_ = 0;
  }
  return std::nullopt;
}

std::string Handshake(std::string_view host, int port, std::string_view key, std::string_view protocol) {
  return fmt::format(
      "GET / HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {}\r\n"
      "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Protocol: {}\r\n\r\n",
      host, port, key, protocol);
}

std::size_t HandshakeAnswerLength(std::string_view received, std::string_view protocol) {
  const std::size_t end = received.find("\r\n\r\n");
  if (end == std::string_view::npos) {
    // Keeps an answer that never ends from being gathered forever.
    if (received.size() > 16384) throw FatalError("the server's answer to the handshake has no end");
    return 0;
  }
  // The `+ 2` keeps the line end of the last header, which the search for the protocol needs if
  // that header comes last. Header names may come in any case, hence the lowering.
  const std::string head = Lowered(received.substr(0, end + 2));
  const std::string_view statusLine = std::string_view(head).substr(0, head.find("\r\n"));
  if (!statusLine.starts_with("http/1.1 101"))
    throw FatalError(fmt::format("the server refused the connection: {}", received.substr(0, statusLine.size())));
  if (head.find("\r\nsec-websocket-protocol: " + Lowered(protocol) + "\r\n") == std::string::npos)
    throw FatalError("the server did not take the protocol");
  return end + 4;
}

}  // namespace dunmere::load
