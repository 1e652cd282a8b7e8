#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "Playtest.h"
#include "core/Json.h"
#include "core/Text.h"
#include "online/radio/RadioHelper.h"
#include "support/GameData.h"
#include "support/LoopbackHttp.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// A player at night in the base, signed in on the test server, with the best antenna.
class Survivor {
 public:
  /// On the database at `address`, such as that of a `TestServer`.
  Survivor(const std::string& address, const std::string& nick, std::uint64_t seed)
      : isPointed_(PointAt(folder_.Path(), address)), playtest_({.dataFolder = folder_.Path(), .seed = seed}) {
    KVMRJSON base = FirstRunBase(seed);
    base.day = 5;
    base.isd = false;
    base.ant = 3;
    carrier.loader.SetKVMRJSON(base);
    carrier.cloud.Initialize();
    carrier.cloud.CreateUser(nick + "@test", "secret-1");
    carrier.cloud.WaitUntilIdle();
    carrier.cloud.CreateUserData({.nick = nick, .cntr = 4, .indx = "0.50", .sc = 40});
    carrier.cloud.WaitUntilIdle();
  }

  std::filesystem::path Folder() const { return folder_.Path(); }

  void Play(std::string_view script) {
    const Result<> played = playtest_.RunScript(script);
    ASSERT_TRUE(played) << played.error();
  }

  Json Get(const std::string& name) {
    const Result<std::string> answer = playtest_.Run("get " + name);
    EXPECT_TRUE(answer) << answer.error();
    return answer ? ParseJson(*answer).value_or(Json::object()) : Json::object();
  }
  std::string Text(const std::string& name) { return Get(name).value("text", ""); }
  bool Shows(const std::string& name) { return Get(name).value("visible", false); }

  void SwitchOn(std::string_view mode) {
    Play(fmt::format("until radioButton 5\ntap radioButton\nuntil radioPanel 5\ntap standbyButton\ntap {}", mode));
  }

  /// Turns the knob a little at a time, as a player listens along the band, until a station decodes.
  bool TuneIn() {
    for (int turn = 0; turn < 800; ++turn) {
      Play("turn tuner 15");
      if (Text("signalPercent") == "Decoding…") {
        Play("wait 2");
        return true;
      }
    }
    ADD_FAILURE() << "no station on the band: " << Get("tunerFreq").dump() << *playtest_.Run("record /ant");
    return false;
  }

  /// Goes past the stations of other kinds.
  bool TuneTo(const std::function<bool()>& isWanted) {
    for (int station = 0; station < 12; ++station) {
      if (!TuneIn()) return false;
      if (isWanted()) return true;
      Play("turn tuner 120");
    }
    return false;
  }

  void Say(const std::string& message) { Play("tap StartRecord\ntype inputField " + message + "\ntap CompleteRecord"); }

  Playtest& playtest() { return playtest_; }
  RadioHelper& Radio() { return dynamic_cast<RadioHelper&>(*carrier.radio); }

  /// Frames here run much faster than the stream's real time, so this gives the stream real time to come in.
  bool HearsTheStream() {
    for (int tries = 0; tries < 200; ++tries) {
      if (Radio().radioPlayer().IsAudioPlaying()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      Play("wait 0.1");
    }
    return false;
  }

 private:
  static bool PointAt(const std::filesystem::path& folder, const std::string& address) {
    return WriteFileAtomic(folder / "settings.json", fmt::format(R"({{"CloudDatabaseAddress":"{}"}})", address))
        .has_value();
  }

  TempFolder folder_;
  bool isPointed_;
  Playtest playtest_;

 public:
  Carrier& carrier = playtest_.player.GetGame().carrier;
};

/// A run of the real dunmere-server on a loopback port, which it leaves when the test ends.
class ServerProgram {
 public:
  ServerProgram() {
    const auto command = fmt::format("echo $$; exec '{}' --db '{}' --listen 127.0.0.1:0", DUNMERE_SERVER,
                                     (folder_ / "server.db").string());
    output_ = popen(command.c_str(), "r");
    id_ = std::stoi(ReadLine());
    const std::string line = ReadLine();
    constexpr std::string_view kLead = "listening on ";
    EXPECT_TRUE(line.starts_with(kLead)) << line;
    address_ = std::string(Trim(line.substr(std::min(line.size(), kLead.size()))));
  }
  ~ServerProgram() {
    kill(id_, SIGTERM);
    pclose(output_);
  }

  const std::string& Address() const { return address_; }
  /// Reads what it has stored, behind its back.
  std::unique_ptr<db::Storage> OpenStorage() { return OrFatal(db::OpenSqliteStorage(folder_ / "server.db")); }

 private:
  std::string ReadLine() {
    std::array<char, 512> line{};
    return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
  }

  TempFolder folder_;
  std::FILE* output_ = nullptr;
  pid_t id_ = 0;
  std::string address_;
};

/// Lets the players' frames and the server's real time run until `holds`, for what another client sends.
bool Eventually(std::initializer_list<Survivor*> players, const std::function<bool()>& holds) {
  for (int tries = 0; tries < 300 && !holds(); ++tries) {
    for (Survivor* player : players) player->Play("wait 0.1");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return holds();
}

template <class Server>
std::vector<std::string> Chats(Server& server) {
  std::vector<std::string> keys;
  for (const db::Snapshot& chat : server.OpenStorage()->List({"radio", "chats", "EN"}, {})) keys.push_back(chat.key);
  return keys;
}

TEST(Radio, TwoPlayersFindEachOtherOnTheBandAndTalkPastThirtyOneMessages) {
  ServerProgram server;
  Survivor ann(server.Address(), "Ann", 1), bob(server.Address(), "Bob", 2);
  ann.Play("pref Lang \"EN\"\nenter OnlineHome");
  bob.Play("pref Lang \"EN\"\nenter OnlineHome");

  ann.SwitchOn("mode2Button");
  EXPECT_EQ(ann.Text("signalPercent"), "Write a message to open a channel of your own");
  ann.Say("Anyone out there? <color=red></n>");
  ann.Play("wait 1");
  EXPECT_EQ(ann.Text("message"), "<color=#F0B03C>Ann:</color> Anyone out there? <color=red></n>");
  ASSERT_EQ(Chats(server).size(), 1u);
  const std::string chat = Chats(server)[0];

  bob.SwitchOn("mode1Button");
  ASSERT_TRUE(bob.TuneTo([&] { return bob.Shows("peoplePanel"); }));
  EXPECT_EQ(bob.Text("message"), ann.Text("message"));
  EXPECT_EQ(bob.Text("peopleCounter"), "2");
  EXPECT_TRUE(Eventually({&ann, &bob}, [&] { return ann.Text("peopleCounter") == "2"; }));
  bob.Play("expect audit == []");

  for (int said = 1; said <= 50; ++said) {
    (said % 2 ? bob : ann).Say(fmt::format("word {}", said));
    ann.Play("wait 0.2");
    bob.Play("wait 0.2");
  }
  // Each sees the newest 50 of the 51, and the channel keeps the newest 31.
  constexpr std::string_view kLast = "<color=#F0B03C>Ann:</color> word 50";
  EXPECT_TRUE(
      Eventually({&ann, &bob}, [&] { return ann.Text("message#49") == kLast && bob.Text("message#49") == kLast; }));
  for (Survivor* player : {&ann, &bob}) {
    EXPECT_EQ(player->Text("message"), "<color=#F0B03C>Bob:</color> word 1");
    EXPECT_EQ(player->Text("message#49"), kLast);
    EXPECT_FALSE(player->Shows("message#50"));
  }
  EXPECT_EQ(server.OpenStorage()->Get({"radio", "chats", "EN", chat}).value_or(db::Document()).json, "31");
  const auto stored = server.OpenStorage()->List({"radio", "EN", chat, "msgs"}, {});
  ASSERT_EQ(stored.size(), 31u);
  EXPECT_EQ(stored.front().json, R"("<n>Ann</n>word 20")");
  EXPECT_EQ(stored.back().json, R"("<n>Ann</n>word 50")");

  // Minimised, the radio counts what comes in on the base's button.
  ann.Play("tap Minimize");
  bob.Say("psst");
  bob.Say("still there?");
  EXPECT_TRUE(Eventually({&ann, &bob}, [&] { return ann.Text("msgsCount") == "2"; }));
  ann.Play("tap radioButton");
  EXPECT_FALSE(ann.Shows("msgsCounter"));
  EXPECT_EQ(ann.Text("message#49"), "<color=#F0B03C>Bob:</color> still there?");

  // The last to switch off closes the channel.
  bob.Play("tap standbyButton");
  EXPECT_TRUE(Eventually({&ann, &bob}, [&] { return ann.Text("peopleCounter") == "1"; }));
  ann.Play("tap standbyButton");
  EXPECT_TRUE(Eventually({&ann}, [&] { return Chats(server).empty(); }));
}

TEST(Radio, SkipsAMessageOrCountOfTheWrongTypeAndShowsAFailedProfileRead) {
  TestServer server;
  Survivor ann(server.Address().Url(), "Ann", 1), bob(server.Address().Url(), "Bob", 2);
  ann.Play("pref Lang \"EN\"\nenter OnlineHome");
  ann.SwitchOn("mode2Button");
  ann.Say("hello");
  ann.Play("wait 1");
  const std::string chat = Chats(server).at(0);
  server.Put({"radio", "EN", chat, "msgs", chat + "-1"}, "42");
  server.Put({"radio", "EN", chat, "msgs", chat + "-2"}, R"("<n>Ann</n>still here")");

  bob.Play("pref Lang \"EN\"\nenter OnlineHome");
  bob.SwitchOn("mode1Button");
  ASSERT_TRUE(bob.TuneTo([&] { return bob.Shows("peoplePanel"); }));
  EXPECT_EQ(bob.Text("message#1"), "<color=#F0B03C>Ann:</color> still here");
  EXPECT_FALSE(bob.Shows("message#2"));
  EXPECT_EQ(bob.Text("peopleCounter"), "2");

  server.Stop();
  bob.Say("are you there?");
  bob.Play("wait 12");
  EXPECT_EQ(bob.Text("signalPercent"), "No connection to the server. Check your network and try again.");

  // Back on line, the listeners read the count again, and find it spoilt.
  server.Put({"radio", "EN", chat, "usrs"}, R"("many")");
  server.Restart();
  bob.Say("are you there?");
  bob.Play("wait 3");
  EXPECT_EQ(bob.Text("peopleCounter"), "2");
}

TEST(Radio, PlaysAStreamOnThroughASceneChangeUntilTheMainMenu) {
  TestServer server;
  Survivor ann(server.Address().Url(), "Ann", 1);
  const LoopbackHttp stream({.body = *ReadFile(AssetFolder() / "radio" / "night.mp3")});
  ASSERT_TRUE(WriteFileAtomic(ann.Folder() / "radio.json",
                              fmt::format(R"({{"channels":[{{"name":"Loopback FM","url":"{}"}}]}})", stream.Url())));
  ann.Play("pref Lang \"EN\"\nenter OnlineHome");
  ann.SwitchOn("mode1Button");
  ASSERT_TRUE(ann.TuneTo([&] { return ann.Text("signalPercent") == "Loopback FM"; }));
  EXPECT_TRUE(ann.HearsTheStream());
  EXPECT_EQ(ann.Radio().filter().volume, 1);

  ann.Play("enter OnlineHome\nwait 2");
  EXPECT_TRUE(ann.Radio().radioPlayer().IsPlaybackRunning());
  EXPECT_TRUE(ann.HearsTheStream());
  EXPECT_EQ(stream.Connections(), 1);

  // Switching the new scene's radio on stops what the last one played; the main menu ends the player.
  ann.Play("until radioButton 5\ntap radioButton\nuntil radioPanel 5\ntap standbyButton");
  EXPECT_FALSE(ann.Radio().radioPlayer().IsPlaybackRunning());
  ann.Play("enter MM");
  EXPECT_EQ(ann.carrier.radio, nullptr);
}

TEST(Radio, AClickOnTheKnobDecodesNothingFromBeforeTheRadioWasReset) {
  TestServer server;
  Survivor ann(server.Address().Url(), "Ann", 1);
  ann.Play("pref Lang \"EN\"\nenter OnlineHome");
  ann.SwitchOn("mode1Button");
  ASSERT_TRUE(ann.TuneIn());
  ASSERT_EQ(ann.Text("signalPercent"), ann.Radio().radioPlayer().station.name);

  // Off and on again puts the tuner back at 0, away from every station.
  ann.Play("tap standbyButton");
  ann.SwitchOn("mode1Button");
  ann.Play("tap tuner\nwait 2");
  EXPECT_NE(ann.Text("signalPercent"), "Decoding…");
  EXPECT_FALSE(ann.Shows("signalPercent"));
}

TEST(Radio, StaticComesBackBetweenStationsAfterADecodeHasFadedIt) {
  TestServer server;
  Survivor ann(server.Address().Url(), "Ann", 1);
  Playtest& playtest = ann.playtest();
  const auto noise = [&] {
    for (const Voice& voice : playtest.player.GetGame().engine.audio.Heard()) {
      if (voice.sound->name == "radio/noise") return voice.gain;
    }
    return 0.f;
  };
  ann.Play("pref Lang \"EN\"\nenter OnlineHome");
  ann.SwitchOn("mode1Button");
  const float full = noise();
  EXPECT_GT(full, 0);
  // Alone on the server, the band holds the stream and nothing else.
  ASSERT_TRUE(ann.TuneIn());
  EXPECT_EQ(noise(), 0);
  // A quick roll of the wheel leaves the station's reach in long steps, the last from where static was still faint.
  ann.Play("wheel tuner -6\nwait 0.1");
  EXPECT_FALSE(ann.Shows("signalPercent"));
  EXPECT_FLOAT_EQ(noise(), full);
}

TEST(Radio, TheMouseWheelTurnsTheKnobFastThenFineUntilAStationComesIn) {
  TestServer server;
  Survivor ann(server.Address().Url(), "Ann", 1);
  ann.Play("pref Lang \"EN\"\nenter OnlineHome");
  ann.SwitchOn("mode1Button");
  ann.Play("wheel tuner -1\nwait 0.5\nwheel tuner -1\nwait 0.5\nwheel tuner 1\nwait 0.5");
  EXPECT_EQ(ann.Text("tunerFreq"), "0.1 MHz");

  // Runs of notches while nothing is heard, one notch at a time once the signal is there.
  bool isDecoded = false;
  for (int roll = 0; roll < 600 && !isDecoded; ++roll) {
    ann.Play(ann.Shows("signalPercent") ? "wheel tuner -1\nwait 0.2" : "wheel tuner -3\nwait 0.2");
    if (ann.Text("signalPercent") == "Decoding…") {
      ann.Play("wait 2");
      isDecoded = true;
    }
  }
  ASSERT_TRUE(isDecoded) << ann.Get("tunerFreq").dump();
  EXPECT_EQ(ann.Text("signalPercent"), ann.Radio().radioPlayer().station.name);

  // The next notch leaves the station, as a grip on the knob does.
  ann.Play("wheel tuner -1");
  EXPECT_NE(ann.Text("signalPercent"), ann.Radio().radioPlayer().station.name);
}

}  // namespace
}  // namespace dunmere
