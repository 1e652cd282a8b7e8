#include <gtest/gtest.h>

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
  EXPECT_LT(lookingLeft, house - 5);
  play("wait 2");
  EXPECT_EQ(cameraX(), lookingLeft) << "the view must stay while the player may still be looking";
  play("wait 4");
  EXPECT_FLOAT_EQ(cameraX(), house);
}

}  // namespace
}  // namespace dunmere
