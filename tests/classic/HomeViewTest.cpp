/*
 * Plays a saved home through a script and measures whether the camera frames it well. Each pass
 * starts the game in its own folder, with one window size and either day or night. The visible
 * world must reach from the left edge to the end of the house, and the roof must lie below the
 * lowest button.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Playtest.h"
#include "classic/home/HomeYard.h"
#include "support/TempFolder.h"

namespace dunmere::classic {
namespace {

// A format string: the single pair of braces takes the value of isDay, so any other brace added to
// it would have to be doubled.
constexpr std::string_view kHome =
    "pref TutorT1 1\npref TutorT2 1\nclassic <KVMR><isDay>{}</isDay><day>3</day><bullets>200</bullets><food>10</food>"
    "<water>10</water><actions>1</actions><raidmaxtime>6</raidmaxtime><blocksHealth>600</blocksHealth>"
    "<pinsHealth>600</pinsHealth><player><Name>Ann</Name><Health>100</Health>"
    "<ID>00000000000000000000000000000001</ID><isPlayer>true</isPlayer></player><guns><Guns><Gun>Makarov</Gun>"
    "<Lvl>1</Lvl><Owner>00000000000000000000000000000001</Owner></Guns></guns></KVMR>\nenter Home\nwait 3";

// A widget that is not found counts as 0 and so drops out of the maximum taken below. The y axis
// of the screen points down, so the largest y is the bottom edge.
float BottomOf(Playtest& playtest, std::string_view name) {
  const ui::Widget* widget = playtest.player.Find(name);
  return widget ? widget->rect.max.y : 0;
}

// The spikes at the left, and the whole house at the right with its roof clear of the buttons, in any window.
TEST(ClassicHomeView, ShowsTheSpikesAndTheWholeHouseBelowTheButtons) {
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1080, 1600}}) {
    for (const bool isDay : {true, false}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, isDay ? "day" : "night"));
      // Declared before the game, so the folder is still there while the game shuts down.
      TempFolder folder;
      Playtest playtest{{.dataFolder = folder.Path(), .size = size}};
      const Result<> played = playtest.RunScript(fmt::format(fmt::runtime(kHome), isDay ? "true" : "false"));
      ASSERT_TRUE(played) << played.error();
      Game& game = playtest.player.GetGame();
      const Camera& camera = game.CurrentScene().world.camera;
      const Rect view = camera.Visible();
      EXPECT_LE(view.min.x, HomeYard::kLeftEdge + 1e-3f);
      EXPECT_GE(view.max.x, HomeYard::kHouseEnd - 1e-3f);
      // ToPixels gives window pixels; dividing by the canvas scale makes them comparable with the
      // widgets' rectangles.
      const float ridge = camera.ToPixels({HomeYard::kHouseX + 2, HomeYard::kHouseTop}).y / game.canvas.Scale();
      const float buttons = std::max(
          {BottomOf(playtest, "nightButtons"), BottomOf(playtest, "nextdayButton"), BottomOf(playtest, "speedButton")});
      // If no button were found, the maximum would be 0 and the roof check would prove nothing.
      EXPECT_GT(buttons, 0);
      EXPECT_GT(ridge, buttons) << "the roof must clear the buttons";
    }
  }
}

}  // namespace
}  // namespace dunmere::classic
