/*
 * Launches trips from a home scene that is built by hand and checks when the game really leaves
 * and what the trip costs. Leaving depends on the scene being there and on the changed record
 * being saved, to a file offline or to the server online. If either fails, the game has to stay
 * where it is.
 */
#include <gtest/gtest.h>

#include "online/home/sorties/SortieRules.h"
#include "online/scene/Sortie.h"
#include "support/GameData.h"
#include "support/TestServer.h"

namespace dunmere {
namespace {

/// A base with a trip into the city on offer, in a game that has whatever scenes the test says.
class SortieLaunch : public testing::Test {
 protected:
  void Enter(bool offlineMode) {
    carrier.loader.offlineMode = offlineMode;
    scene.emplace(carrier);
    if (!offlineMode) {
      carrier.cloud.Initialize();
      carrier.cloud.CreateUser("ann@test", "secret-1");
      carrier.cloud.WaitUntilIdle();
      carrier.loader.SetKVMRJSON(FirstRunBase());
    }
    scene->LoadRecord([] {});
    // Set after LoadRecord, which fills kvmrjson and would overwrite them.
    scene->kvmrjson.car = 1;
    scene->kvmrjson.fuel = 50;
    scene->kvmrjson.city = 20;
  }

  // Waits for the cloud and then plays one frame by hand, so the outcome of the save has reached
  // the scene before a test looks at it.
  void DriveToCity() {
    LaunchSortie(*scene, Sortie::City, SortieRules::LaunchCity);
    carrier.cloud.WaitUntilIdle();
    engine.time.BeginFrame();
    scene->Update();
    canvas.Update();
  }

  TempFolder folder;
  TestServer server;
  Settings settings = server.PointHere(folder.Path());
  ManualClock clock{*ParseDate("2026-12-26 12:00:00")};
  // The host's function reads this member at each call, so a test can change it after the carrier
  // is built.
  bool hasScenes = true;
  Engine engine{AssetFolder(), Audio::Output::Silent, 1};
  ui::Canvas canvas{engine};
  Carrier carrier{engine, canvas,
                  Host{.assetFolder = AssetFolder(),
                       .dataFolder = folder.Path(),
                       .clock = clock,
                       .isSandboxed = true,
                       .hasScene = [this](std::string_view) { return hasScenes; }}};
  std::optional<SceneContext> scene;
};

TEST_F(SortieLaunch, OfflineWritesTheFileAndLeavesOnce) {
  Enter(true);
  DriveToCity();
  // This launch would be accepted by itself, but the first is already under way, so the level
  // remains the city.
  LaunchSortie(*scene, Sortie::Raid, [](KVMRJSON&) { return true; });
  EXPECT_EQ(engine.TakeNextScene(), "Loading");
  EXPECT_EQ(carrier.loader.leveltype, LevelType::OfflineCity);
  // A new scene reads the record back from the file: 50 fuel less 20 for the trip.
  scene.emplace(carrier);
  scene->LoadRecord([] {});
  EXPECT_EQ(scene->kvmrjson.fuel, 30);
}

TEST_F(SortieLaunch, SpendsNothingWithoutTheSceneOrTheFile) {
  Enter(true);
  hasScenes = false;
  DriveToCity();
  hasScenes = true;
  std::filesystem::remove(folder / "kvmr.data");
  // A folder that is not empty now stands at the file's path, so the record cannot be written
  // there.
  std::filesystem::create_directories(folder / "kvmr.data/in-the-way");
  DriveToCity();
  EXPECT_FALSE(engine.IsChangingScene());
  EXPECT_EQ(scene->kvmrjson.fuel, 50);
}

TEST_F(SortieLaunch, OnlineHandsTheRecordOverOnlyOnceItIsSaved) {
  Enter(false);
  DriveToCity();
  EXPECT_EQ(engine.TakeNextScene(), "Loading");
  EXPECT_EQ(carrier.loader.leveltype, LevelType::OnlineCity);
  EXPECT_EQ(carrier.loader.GetKVMRJSON()->fuel, 30);

  // Puts the trip on offer again, so that the stopped server is what prevents the second launch.
  scene->kvmrjson.city = 20;
  server.Stop();
  DriveToCity();
  EXPECT_TRUE(scene->HasLostConnection());
  EXPECT_FALSE(engine.IsChangingScene());
}

}  // namespace
}  // namespace dunmere
