/*
 * Saves through a real SceneContext to a test server and reads back what the cloud stored of the
 * rating and the base. SetUp creates the user, puts his profile on the server and loads the base;
 * a test then changes the copies in memory, calls Save and reads again. Cloud requests run apart
 * from the caller, so WaitUntilIdle must come before a result is read.
 */
#include <gtest/gtest.h>

#include "data/records/RecordJson.h"
#include "online/scene/SceneContext.h"
#include "support/GameData.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// An online scene that changes the player's rating, as a raid does.
class RatingSave : public testing::Test {
 protected:
  void SetUp() override {
    carrier.cloud.Initialize();
    carrier.cloud.CreateUser("ann@test", "secret-1");
    carrier.cloud.WaitUntilIdle();
    server.Put({"users", carrier.cloud.UserId()}, ToJson(profile));
    carrier.loader.SetKVMRJSON(FirstRunBase());
    scene.emplace(carrier);
    scene->LoadRecord([] {});
    // The scene holds a pointer to the fixture's profile, so what a test assigns to it is what the
    // next save sees.
    scene->ratingProfile = &profile;
  }

  /// Runs the save to its end.
  void Save() {
    const RoutineHandle saving = scene->SaveDataAll();
    // The limit of 100 frames ends the test even if the save never finishes.
    for (int frame = 0; frame < 100 && saving.IsRunning(); ++frame) {
      carrier.cloud.WaitUntilIdle();
      engine.time.BeginFrame();
      scene->Update();
    }
  }

  OnlineUser Stored() {
    const CloudRequest read = carrier.cloud.GetMyRating();
    carrier.cloud.WaitUntilIdle();
    return read->Profile().value_or(OnlineUser{});
  }

  TempFolder folder;
  TestServer server;
  // Members are built in the order of declaration: this needs the folder and the server, and the
  // carrier needs the clock, engine and canvas.
  Settings settings = server.PointHere(folder.Path());
  ManualClock clock{*ParseDate("2026-12-26 12:00:00")};
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Carrier carrier{engine, canvas,
                  Host{.assetFolder = AssetFolder(), .dataFolder = folder.Path(), .clock = clock, .isSandboxed = true}};
  std::optional<SceneContext> scene;
  OnlineUser profile{.nick = "Ann", .cntr = 3, .indx = "0.50", .sc = 10};
};

TEST_F(RatingSave, EverySaveWritesTheScoreWithTheRecord) {
  profile.sc = 59;
  scene->kvmrjson.wood = 123;
  Save();
  EXPECT_FALSE(scene->HasLostConnection());
  EXPECT_EQ(Stored().sc, 59);
  const CloudRequest ratings = carrier.cloud.GetRatings();
  carrier.cloud.WaitUntilIdle();
  ASSERT_EQ(Count(ratings->Profiles()), 1);
  EXPECT_EQ(ratings->Profiles()[0].record.sc, 59);
  const CloudRequest base = carrier.cloud.GetKVMRData();
  carrier.cloud.WaitUntilIdle();
  EXPECT_EQ(base->Base()->wood, 123);
}

TEST_F(RatingSave, AProfileWithoutANickIsNotWritten) {
  EXPECT_EQ(Stored().sc, 10);
  profile = {.sc = 500};
  scene->kvmrjson.wood = 77;
  Save();
  EXPECT_EQ(Stored().sc, 10);
  const CloudRequest base = carrier.cloud.GetKVMRData();
  carrier.cloud.WaitUntilIdle();
  EXPECT_EQ(base->Base()->wood, 77);
}

}  // namespace
}  // namespace dunmere
