// The load generator's own WebSocket frames, and a short run of it on a real server.
#include <gmock/gmock.h>

#include "Frames.h"
#include "LoadRun.h"
#include "core/Result.h"
#include "support/TestServer.h"

namespace dunmere::load {
namespace {

/// A frame as a server sends it: never masked.
std::string ServerFrame(std::uint8_t first, const std::string& payload) {
  std::string frame{static_cast<char>(first)};
  const std::size_t size = payload.size();
  if (size < 126) {
    frame += static_cast<char>(size);
  } else if (size < 65536) {
    frame += {'\x7e', static_cast<char>(size >> 8), static_cast<char>(size & 0xFF)};
  } else {
    frame += '\x7f';
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xFF);
  }
  return frame + payload;
}

TEST(LoadFrames, TakesInMessagesInPiecesOfAnySizeAndJoinsFragments) {
  const std::string medium(300, 'm'), large(70000, 'l');
  const std::string stream = ServerFrame(0x81, "hi") + ServerFrame(0x81, medium) + ServerFrame(0x01, "ab") +
                             ServerFrame(0x89, "p") + ServerFrame(0x80, "cd") + ServerFrame(0x81, large);
  const std::vector<std::pair<Opcode, std::string>> expected = {
      {Opcode::Text, "hi"}, {Opcode::Text, medium}, {Opcode::Ping, "p"}, {Opcode::Text, "abcd"}, {Opcode::Text, large}};
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, stream.size()}) {
    FrameReader reader(100000);
    std::vector<std::pair<Opcode, std::string>> messages;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.Add(std::string_view(stream).substr(at, piece));
      while (auto message = reader.Next()) messages.emplace_back(message->opcode, message->payload);
    }
    EXPECT_EQ(messages, expected) << "in pieces of " << piece;
  }
}

TEST(LoadFrames, RefusesWhatNoServerSends) {
  const std::string masked = std::string{'\x81', '\x82', 1, 2, 3, 4} + "xy";
  for (const std::string& frame : {masked, ServerFrame(0xC1, "rsv"), ServerFrame(0x80, "continues nothing"),
                                   ServerFrame(0x01, "a") + ServerFrame(0x81, "b"), ServerFrame(0x09, "ping in parts"),
                                   ServerFrame(0x81, std::string(2000, 'x'))}) {
    FrameReader reader(1000);
    reader.Add(frame);
    EXPECT_THROW(while (reader.Next()){}, FatalError) << frame.substr(0, 8);
  }
}

TEST(LoadFrames, MasksWhatAClientSends) {
  const std::string payload(1000, 'q');
  const std::string frame = ClientFrame(Opcode::Text, payload, 0x01020304);
  ASSERT_EQ(frame.size(), 4 + 4 + payload.size());
  EXPECT_EQ(frame.substr(0, 8), (std::string{'\x81', '\xfe', '\x03', '\xe8', 1, 2, 3, 4}));
  for (std::size_t i = 0; i < payload.size(); ++i) {
    ASSERT_EQ(frame[8 + i] ^ (i % 4 + 1), payload[i]) << i;
  }
}

TEST(LoadRunTest, SavesAndReadsOnARealServerWithEveryAnswerChecked) {
  TestServer server;
  LoadRun run(server.Address(), 2);
  run.SignIn(6);
  for (const LoadWork work : {LoadWork::Saves, LoadWork::Reads}) {
    const LoadFigures figures = run.Run(work, std::chrono::seconds(1));
    EXPECT_GT(figures.answers, 6u);
    EXPECT_LE(figures.medianMs, figures.p99Ms);
    EXPECT_LE(figures.p99Ms, figures.mostMs);
  }
}

TEST(LoadRunTest, AServerThatGoesEndsTheRun) {
  TestServer server;
  LoadRun run(server.Address(), 1);
  run.SignIn(2);
  // With the server gone, no request can succeed.
  server.Stop();
  EXPECT_THROW(run.Run(LoadWork::Saves, std::chrono::seconds(1)), FatalError);
}

}  // namespace
}  // namespace dunmere::load
