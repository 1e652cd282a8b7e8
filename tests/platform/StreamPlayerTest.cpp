/*
 * Plays radio streams from servers on this machine and checks what the player reports when it
 * cannot. A test tunes the player, then runs frames until a condition holds, because the data
 * arrives in real time while the player and the audio move only when updated. Errors come in
 * through a callback and are gathered in a list that the tests wait on.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "core/Files.h"
#include "core/Folders.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "platform/stream/StreamPlayer.h"
#include "support/LoopbackHttp.h"
#include "support/TempFolder.h"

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

  // The station has to be set before Play, which takes no address itself.
  void Tune(const std::string& url) {
    player->station = {"Test", url};
    player->Play();
  }

  /// False when it did not hold within that many seconds of real time.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!holds()) {
      // The deadline is checked only after the condition has failed, so a condition that already
      // holds passes without a frame being run.
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  void Frame() {
    // The player goes first, so that what it hands over can be heard in the same frame.
    player->Update(Time::kFrameSeconds);
    audio.Update(Time::kFrameSeconds);
  }

  Audio audio{AssetFolder(), Audio::Output::Silent};
  // Built on the audio above, so it is declared after it and destroyed before it.
  std::unique_ptr<StreamPlayer> player = MakeStreamPlayer(audio);
  std::vector<std::string> failures;
};

TEST_F(StreamPlayerTest, PlaysAnMp3StreamOverHttpAndStopsAtOnce) {
  const LoopbackHttp server({.body = ShippedStream()});
  Tune(server.Url());
  // Running means that playback was asked for; sound follows only once enough of the stream has
  // come in.
  EXPECT_TRUE(player->IsPlaybackRunning());
  ASSERT_TRUE(RunUntil([&] { return player->IsAudioPlaying(); })) << testing::PrintToString(failures);
  // The buffer fills and holds the rest of the stream back: it is fetched as it is heard.
  ASSERT_TRUE(RunUntil([&] { return player->Source().Room() < StreamSource::kRate / 10u; }));
  // These frames run without a pause between them, so the sound has to last on what is already
  // buffered.
  for (int frame = 0; frame < 60; ++frame) Frame();
  EXPECT_TRUE(player->IsAudioPlaying());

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

// A reply that must end in an error, with a name for the test's trace.
struct BadStream {
  const char* what;
  LoopbackHttp::Reply reply;
};

TEST_F(StreamPlayerTest, ReportsWhatCannotBePlayed) {
  std::string garbage(400 * 1024, '\0');
  std::uint32_t seed = 7;
  // A fixed seed gives the same noise in each run. The unsigned product wraps by design, and the
  // shift skips the low bits, which repeat after short periods in such a generator.
  for (char& byte : garbage) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  const BadStream cases[] = {
      {"garbled", {.contentType = "audio/mpeg", .body = garbage}},
      {"AAC", {.contentType = "audio/aacp", .body = ShippedStream()}},
      {"missing", {.status = 404, .contentType = "text/html", .body = "gone"}},
      {"ended", {.body = ShippedStream().substr(0, 20000)}},
  };
  for (const BadStream& bad : cases) {
    SCOPED_TRACE(bad.what);
    // Without this, the wait below would end at once on the error of the case before.
    failures.clear();
    const LoopbackHttp server(bad.reply);
    Tune(server.Url());
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
    EXPECT_FALSE(player->IsPlaybackRunning());
    // The body of this case is a playable MP3, so the content type alone has to lead to a message
    // that names the format.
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

/// An https server on a loopback port, with a certificate that nobody signed. It stops by itself after a minute.
class SelfSignedServer {
 public:
  // Makes a key and a certificate, starts the server and waits for the port it prints. When a step
  // fails it returns early and the port stays 0, which the test checks before tuning.
  SelfSignedServer() {
    const std::string make = fmt::format(
        "cd '{}' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -days 1 "
        "-subj /CN=127.0.0.1 >/dev/null 2>&1",
        folder_.Path().string());
    if (std::system(make.c_str()) != 0) return;
    const std::string serve =
        fmt::format("cd '{}' && exec timeout 60 openssl s_server -accept 0 -cert cert.pem -key key.pem -WWW 2>&1",
                    folder_.Path().string());
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const char* argv[] = {"sh", "-c", serve.c_str(), nullptr};
    posix_spawnp(&pid_, "sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, the read loop would never see the end of the output if the
    // server died early.
    close(pipe[1]);
    FILE* output = fdopen(pipe[0], "r");
    char line[256];
    while (output && std::fgets(line, sizeof line, output)) {
      const std::string_view text = line;
      if (!text.starts_with("ACCEPT")) continue;
      port_ = std::atoi(text.substr(text.rfind(':') + 1).data());
      break;
    }
    if (output) std::fclose(output);
  }
  ~SelfSignedServer() {
    // A pid of 0 would make kill signal the test's whole process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waits until the process is gone, which also keeps it from staying a zombie; folder_ is
    // removed only after this body.
    waitpid(pid_, nullptr, 0);
  }

  int Port() const { return port_; }

 private:
  TempFolder folder_;
  pid_t pid_ = 0;
  int port_ = 0;
};

TEST_F(StreamPlayerTest, RefusesACertificateThatNobodySigned) {
  const SelfSignedServer server;
  ASSERT_NE(server.Port(), 0);
  Tune(fmt::format("https://127.0.0.1:{}/stream.mp3", server.Port()));
  ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
  EXPECT_NE(failures[0].find("certificate"), std::string::npos) << failures[0];
}

TEST_F(StreamPlayerTest, RestartsAfterTheDelay) {
  const LoopbackHttp server({.body = ShippedStream()});
  player->station = {"Test", server.Url()};
  player->Restart(0.3f);
  EXPECT_TRUE(player->IsPlaybackRunning());
  // Eight frames are less than the 0.3 seconds, so nothing may have connected yet, though playback
  // already counts as running.
  for (int frame = 0; frame < 8; ++frame) Frame();
  EXPECT_EQ(server.Connections(), 0);
  ASSERT_TRUE(RunUntil([&] { return player->IsAudioPlaying(); }));
  EXPECT_EQ(server.Connections(), 1);
}

}  // namespace
}  // namespace dunmere
