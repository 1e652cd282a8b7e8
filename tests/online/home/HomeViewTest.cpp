/*
 * Plays the offline home scene through Playtest scripts, then reads the camera directly to see
 * which part of the world the window shows. A test builds a game on a temporary folder, enters
 * OfflineHome and waits for a named element, so that the scene is ready before anything is
 * measured. Some checks compare the camera's visible rectangle in world units; others project
 * points of the house onto the screen and compare them with the interface panels.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

#include "Playtest.h"
#include "data/records/RecordJson.h"
#include "online/combat/house/HouseLayout.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// The waits add up after the drag: at 1 and at 3 the view must stand exactly where the player left
// it, and at 7 it must be back at the house. A change to the delay or to the speed of the return
// has to fit between those two marks.
TEST(HomeView, GoesBackToTheHouseAfterThePlayerHasLookedAroundInAWave) {
  TempFolder folder;
  Playtest playtest{{.dataFolder = folder.Path(), .size = {1280, 720}}};
  const auto cameraX = [&] { return playtest.player.GetGame().CurrentScene().world.camera.position.x; };
  // ASSERT_TRUE needs a function that returns void, and it leaves only this lambda: the test body
  // goes on after a failed script.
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
  // The two sides are 8.8 units apart, so a tall window has to show more height. At 1080x1350 and
  // an even scale, the view must be at least 8.8 * 1350 / 1080 = 11 units high.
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
    // The first size sets the reference; the other four must put the lower edge of the view at the
    // same height.
    if (!street) street = view.min.y;
    EXPECT_NEAR(view.min.y, *street, 1e-3f) << size.x << "x" << size.y;
  }
}

/// Where the interface ends, from the top of the canvas: the top bar, the base buttons and the day counter.
float InterfaceBottom(ui::Canvas& canvas) {
  float bottom = 0;
  for (ui::Panel* panel : canvas.OpenPanels()) {
    if (panel->Name() == "topBar" || panel->Name() == "baseButtons" || panel->Name() == "dayHud") {
      bottom = std::max(bottom, panel->Covered().max.y);
    }
  }
  return bottom;
}

struct Framed {
  std::string_view base;
  bool isDay;
  Vec2 size;
};

// A first base must fill the view as a house, not sit as a strip in a corner under a tall sky; a late base must
// stand whole below the buttons. Set HOME_SHOTS to a folder to look at them.
TEST(HomeView, FramesTheHouseAsItStandsBelowTheInterface) {
  const char* shots = std::getenv("HOME_SHOTS");
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1360, 765}, Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1080, 1600}}) {
    for (const Framed framed : {Framed{"first", true, size}, Framed{"first", false, size}, Framed{"late", true, size},
                                Framed{"late", false, size}}) {
      // Serves as both the trace and the picture's file name, for example "late_night_2340x1080".
      const std::string name = fmt::format("{}_{}_{}x{}", framed.base, framed.isDay ? "day" : "night",
                                           RoundToInt(size.x), RoundToInt(size.y));
      SCOPED_TRACE(name);
      TempFolder folder;
      Playtest playtest{{.dataFolder = folder.Path(), .size = size}};
      KVMRJSON base = framed.base == "late" ? LateGameBase() : FirstRunBase();
      base.isd = framed.isDay;
      // The awaited button depends on the phase, speedButton by day and nextdayButton at night, so
      // a base that opens in the wrong phase fails here and not in the measurements.
      const Result<> played = playtest.RunScript(
          fmt::format("pref TutorH1 1\npref TutorH2 1\nbase {}\nenter OfflineHome\nuntil {} 10\nwait 3", ToJson(base),
                      framed.isDay ? "speedButton" : "nextdayButton"));
      ASSERT_TRUE(played) << played.error();
      Game& game = playtest.player.GetGame();
      const Camera& camera = game.CurrentScene().world.camera;
      // ToPixels gives window pixels while panels and canvas.Size() use canvas units, so the
      // points are divided by the scale before they are compared.
      const float scale = game.canvas.Scale();
      // Used as an index, this gives the height of the roof: entry 1 is the top of a single floor,
      // and entry kFloorCount lies one past the last floor.
      const int floors = framed.base == "late" ? kFloorCount : 1;
      const Vec2 roofLeft = camera.ToPixels({kHouseLeft, kFloorY[floors]}) / scale;
      const Vec2 groundRight = camera.ToPixels({kHouseRight, kGroundY}) / scale;
      const Vec2 canvas = game.canvas.Size();

      EXPECT_GT(roofLeft.y, InterfaceBottom(game.canvas) + 40) << "the top roof must clear the buttons";
      EXPECT_LT(groundRight.x, canvas.x) << "the house must not be cut at the right";
      EXPECT_LT(groundRight.y, canvas.y * 0.97f) << "the road must show below the house";
      if (framed.base == "first" && size.x > size.y) {
        // Both sides of these checks are in window pixels, so no scale is needed. At 1920x1080 the
        // room must be wider than 576 and higher than 162 pixels.
        const Rect room = {camera.ToPixels(RoomArea(0).min), camera.ToPixels(RoomArea(0).max)};
        EXPECT_GT(room.Width() / size.x, 0.3f) << "a first room must be a house in view, not a strip in a corner";
        // Pixel y runs downwards and world y upwards, so the projected rectangle has a negative
        // height.
        EXPECT_GT(std::abs(room.Height()) / size.y, 0.15f);
      }
      if (shots) EXPECT_TRUE(playtest.Run(fmt::format("shot {}/{}.png", shots, name)));
    }
  }
}

TEST(HomeView, StillReachesTheEndsOfTheRoadWhenNear) {
  TempFolder folder;
  Playtest playtest{{.dataFolder = folder.Path(), .size = {1360, 765}}};
  ASSERT_TRUE(
      playtest.RunScript("pref TutorH1 1\npref TutorH2 1\nbase {\"isd\":false}\nenter OfflineHome\n"
                         "until nextdayButton 10\nwait 2"));
  const Camera& camera = playtest.player.GetGame().CurrentScene().world.camera;
  // Six drags of 1000 pixels come to more than four window widths, so the camera surely meets its
  // limit. The limit holds for the edge of the view, not for its centre.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(playtest.Run("drag 300 600 1300 600"));
  EXPECT_NEAR(camera.Visible().min.x, -16, 0.01f);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(playtest.Run("drag 1300 600 300 600"));
  EXPECT_NEAR(camera.Visible().max.x, 16, 0.01f);
}

}  // namespace
}  // namespace dunmere
