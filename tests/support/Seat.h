#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Playtest.h"
#include "core/Locale.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace dunmere {

/// One player's game, on a folder of its own, signed in to a server that other players share.
class Seat {
 public:
  static constexpr const char* kPassword = "secret-1";

  /// Signs in, and saves `base` as the player's.
  Seat(TestServer& server, std::string login, const KVMRJSON& base) : login_(std::move(login)) {
    server.PointHere(folder_.Path());
    playtest_.emplace(PlaytestOptions{.dataFolder = folder_.Path()});
    // Codes that other tests of the process asked for before any language was loaded are no fault of this game's.
    Locale::TakeMissingCodes();
    SignIn();
    EXPECT_FALSE(Await(Cloud().CreateKVMRData(base))->haveErrors);
  }

  CloudClient& Cloud() { return playtest_->player.GetGame().carrier.cloud; }
  Game& GetGame() { return playtest_->player.GetGame(); }
  const std::string& UserId() { return Cloud().UserId(); }
  KVMRJSON& Live() { return *playtest_->player.Record(); }

  void SignIn() {
    if (!Cloud().IsInitialized()) Cloud().Initialize();
    const CloudRequest signIn = Await(Cloud().CreateUser(login_ + "@test", kPassword));
    EXPECT_FALSE(signIn->haveErrors) << signIn->errorMessage;
  }

  /// The public profile, by which other players find the base.
  void Register(const OnlineUser& profile) { EXPECT_FALSE(Await(Cloud().CreateUserData(profile))->haveErrors); }

  testing::AssertionResult Play(std::string_view script) {
    const Result<> played = playtest_->RunScript(script);
    if (played) return testing::AssertionSuccess();
    return testing::AssertionFailure() << login_ << ": " << played.error();
  }

  /// From the base at night into the forest's raid map.
  testing::AssertionResult OpenRaidMap() {
    return Play(
        "pref TutorH3 1\nenter OnlineHome\nuntil peopleButton 10\ntap raidButton\ntap forestButton\nuntil mapPanel 10");
  }

  /// Draws the map again, as a player may, until it has a base of another player's.
  testing::AssertionResult RedrawMapUntilABase() {
    constexpr int kMostMaps = 8;
    for (int map = 0; map < kMostMaps && !Play(R"(expect get baseHouse0 == {"visible":true})"); ++map) {
      const auto redrawn =
          Play("tap ReloadMap\ntap ReloadYes\nuntil adCloseButton 20\nwait 12\ndismiss adCloseButton\nwait 1");
      if (!redrawn) return redrawn;
    }
    return testing::AssertionSuccess();
  }

  /// Set SEAT_SHOTS to a folder to look at the panels.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("SEAT_SHOTS")) EXPECT_TRUE(Play(fmt::format("shot {}/{}.png", folder, name)));
  }

  /// Leaves through the lost connection, and comes back as after a new start.
  void ComeBack() {
    EXPECT_TRUE(Play("tap LostConnection\nwait 3"));
    SignIn();
    EXPECT_TRUE(Play("enter OnlineHome\nuntil marketButton 5"));
  }

 private:
  CloudRequest Await(CloudRequest request) {
    Cloud().WaitUntilIdle();
    return request;
  }

  std::string login_;
  TempFolder folder_;
  std::optional<Playtest> playtest_;
};

}  // namespace dunmere
