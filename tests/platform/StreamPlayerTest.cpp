#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/Files.h"
#include "core/Folders.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "platform/stream/StreamPlayer.h"
#include "support/LoopbackHttp.h"

namespace dunmere {
namespace {

std::string ShippedStream() { return *ReadFile(AssetFolder() / "radio" / "night.mp3"); }

/// A player on silent audio, whose frames run as fast as the stream comes in.
class StreamPlayerTest : public testing::Test {
 protected:
  StreamPlayerTest() {
    player->onError = [this](const StreamPlayer::Station& station, const std::string& message) {
      failures.push_back(station.name + ": " + message);
    };
  }

  void Tune(const std::string& url) {
    player->station = {"Test", url};
    player->Play();
  }

  /// False when it did not hold within that many seconds of real time.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!holds()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  void Frame() {
    player->Update(Time::kFrameSeconds);
    audio.Update(Time::kFrameSeconds);
  }

  Audio audio{AssetFolder(), Audio::Output::Silent};
  std::unique_ptr<StreamPlayer> player = MakeStreamPlayer(audio);
  std::vector<std::string> failures;
};

TEST_F(StreamPlayerTest, PlaysAnMp3StreamOverHttpAndStopsAtOnce) {
  const LoopbackHttp server({.body = ShippedStream()});
  Tune(server.Url());
  EXPECT_TRUE(player->IsPlaybackRunning());
  ASSERT_TRUE(RunUntil([&] { return player->IsAudioPlaying(); })) << testing::PrintToString(failures);
  // The buffer is bounded, so the stream is fetched as it is heard and not all at once.
  for (int frame = 0; frame < 60; ++frame) Frame();
  EXPECT_TRUE(player->IsAudioPlaying());
  EXPECT_LT(player->Source().Room(), static_cast<std::size_t>(3 * StreamSource::kRate));

  player->Stop();
  Frame();
  EXPECT_FALSE(player->IsAudioPlaying());
  EXPECT_FALSE(player->IsPlaybackRunning());
  EXPECT_TRUE(failures.empty());
}

TEST_F(StreamPlayerTest, PlaysAStationOfOurOwnFromAFileWithoutEnd) {
  Tune("file://" + (AssetFolder() / "radio" / "raid.mp3").string());
  ASSERT_TRUE(RunUntil([&] { return player->IsAudioPlaying(); }));
  EXPECT_TRUE(failures.empty());
}

struct BadStream {
  const char* what;
  LoopbackHttp::Reply reply;
};

TEST_F(StreamPlayerTest, ReportsWhatCannotBePlayedAndNeverWaitsForIt) {
  std::string garbage(400 * 1024, '\0');
  std::uint32_t seed = 7;
  for (char& byte : garbage) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  const BadStream cases[] = {
      {"garbled", {.contentType = "audio/mpeg", .body = garbage}},
      {"AAC", {.contentType = "audio/aacp", .body = ShippedStream()}},
      {"missing", {.status = 404, .contentType = "text/html", .body = "gone"}},
      {"ended", {.body = ShippedStream().substr(0, 20000)}},
  };
  for (const BadStream& bad : cases) {
    SCOPED_TRACE(bad.what);
    failures.clear();
    const LoopbackHttp server(bad.reply);
    const auto before = std::chrono::steady_clock::now();
    Tune(server.Url());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(50));
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_FALSE(player->IsPlaybackRunning());
    if (std::string_view(bad.what) == "AAC") EXPECT_NE(failures[0].find("AAC"), std::string::npos) << failures[0];
  }
}

TEST_F(StreamPlayerTest, ReportsADeadAddressAndRefusesOtherSchemes) {
  Tune("http://127.0.0.1:1/stream.mp3");
  ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
  failures.clear();
  Tune("ftp://127.0.0.1/stream.mp3");
  ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
}

TEST_F(StreamPlayerTest, RestartsAfterTheDelay) {
  const LoopbackHttp server({.body = ShippedStream()});
  player->station = {"Test", server.Url()};
  player->Restart(0.3f);
  EXPECT_TRUE(player->IsPlaybackRunning());
  for (int frame = 0; frame < 8; ++frame) Frame();
  EXPECT_EQ(server.Connections(), 0);
  ASSERT_TRUE(RunUntil([&] { return player->IsAudioPlaying(); }));
  EXPECT_EQ(server.Connections(), 1);
}

}  // namespace
}  // namespace dunmere
