#include <gtest/gtest.h>

#include <optional>

#include "Playtest.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

TEST(HomeView, GoesBackToTheHouseAfterThePlayerHasLookedAroundInAWave) {
  TempFolder folder;
  Playtest playtest{{.dataFolder = folder.Path(), .size = {1280, 720}}};
  const auto cameraX = [&] { return playtest.player.GetGame().CurrentScene().world.camera.position.x; };
  const auto play = [&](std::string_view script) {
    const Result<> played = playtest.RunScript(script);
    ASSERT_TRUE(played) << played.error();
  };
  play("enter OfflineHome\nuntil tutorialText 1\ntap TutorialSkip");
  const float house = cameraX();

  play("drag 200 500 1100 500\nwait 1");
  const float lookingLeft = cameraX();
  EXPECT_LT(lookingLeft, house - 2);
  play("wait 2");
  EXPECT_EQ(cameraX(), lookingLeft) << "the view must stay while the player may still be looking";
  play("wait 4");
  EXPECT_FLOAT_EQ(cameraX(), house);
}

TEST(HomeView, ShowsTheWholeHouseInATallWindowWithTheStreetWhereItWas) {
  // The building spans about x -0.5..8.3.
  constexpr float kHouseLeft = -0.5f;
  constexpr float kHouseRight = 8.3f;
  std::optional<float> street;
  for (const Vec2 size : {Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{1024, 768}, Vec2{1080, 1350}, Vec2{1024, 1280}}) {
    TempFolder folder;
    // As on a desktop, the window's own size is known only once the game has begun.
    Playtest playtest{{.dataFolder = folder.Path(), .size = {1920, 1080}}};
    ASSERT_TRUE(playtest.RunScript("enter OfflineHome\nuntil tutorialText 1\ntap TutorialSkip"));
    playtest.player.GetGame().engine.screenSize = size;
    ASSERT_TRUE(playtest.RunScript("wait 1"));
    const Rect view = playtest.player.GetGame().CurrentScene().world.camera.Visible();
    EXPECT_LE(view.min.x, kHouseLeft) << size.x << "x" << size.y;
    EXPECT_GE(view.max.x, kHouseRight) << size.x << "x" << size.y;
    if (!street) street = view.min.y;
    EXPECT_NEAR(view.min.y, *street, 1e-3f) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace dunmere
