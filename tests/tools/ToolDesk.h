#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Playtest.h"
#include "apps/tools/ToolScenes.h"
#include "core/Json.h"
#include "core/Locale.h"
#include "data/records/RecordJson.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace dunmere {

/// The e-mail address of a login, at the shipped `AccountEmailDomain`.
inline std::string EmailOf(std::string_view login) { return std::string(login) + "@players.dunmere.invalid"; }

/// One of the operator's scenes, in a program of its own on a folder of its own, and pointed at the server unless the
/// settings say otherwise.
class ToolDesk {
 public:
  ToolDesk(const TestServer& server, std::string_view scene, const Json& settings = Json::object()) {
    Json all = settings;
    if (!all.contains("CloudDatabaseAddress")) all["CloudDatabaseAddress"] = server.Address().Url();
    OrFatal(WriteFileAtomic(folder_.Path() / "settings.json", all.dump()));
    playtest_.emplace(PlaytestOptions{.dataFolder = folder_.Path(), .scenes = ToolScenes(scene)});
    // Codes that other tests of the process asked for before any language was loaded are no fault of this one's.
    Locale::TakeMissingCodes();
  }

  testing::AssertionResult Play(std::string_view script) {
    const Result<> played = playtest_->RunScript(script);
    if (played) return testing::AssertionSuccess();
    return testing::AssertionFailure() << played.error();
  }

  template <class T>
  T& Scene() {
    return dynamic_cast<T&>(playtest_->player.GetGame().CurrentScene());
  }

  Game& GetGame() { return playtest_->player.GetGame(); }
  CloudClient& Cloud() { return GetGame().carrier.cloud; }
  CloudRequest Await(CloudRequest request) {
    Cloud().WaitUntilIdle();
    return request;
  }
  std::filesystem::path Folder() const { return folder_.Path(); }
  std::filesystem::path BotsFile(std::string_view name) const { return folder_.Path() / "Online" / "Bots" / name; }

  /// Set TOOLS_SHOTS to a folder to look at the screens.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("TOOLS_SHOTS")) EXPECT_TRUE(Play(fmt::format("shot {}/{}.png", folder, name)));
  }

 private:
  TempFolder folder_;
  std::optional<Playtest> playtest_;
};

/// A player's account on the server, with a client of its own.
class Account {
 public:
  Account(const TestServer& server, std::string login, std::string password = "secret-1")
      : cloud_(server.PointHere(folder_.Path()), folder_.Path()) {
    cloud_.Initialize();
    EXPECT_FALSE(Await(cloud_.CreateUser(EmailOf(login), password))->haveErrors);
  }

  const std::string& UserId() const { return cloud_.UserId(); }
  void SaveBase(const KVMRJSON& base) { EXPECT_FALSE(Await(cloud_.CreateKVMRData(base))->haveErrors); }
  CloudClient& Cloud() { return cloud_; }

  CloudRequest Await(CloudRequest request) {
    cloud_.WaitUntilIdle();
    return request;
  }

 private:
  TempFolder folder_;
  CloudClient cloud_;
};

}  // namespace dunmere
