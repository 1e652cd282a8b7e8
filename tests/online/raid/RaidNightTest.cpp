/*
 * Leaves a base for the forest and for the lab, each in a game of its own, and checks that the one
 * backdrop of the scene shows full night. Both ways share a squad and differ in the record's extra
 * fields, the buttons tapped and the scene reached.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Playtest.h"
#include "scenery/Backdrop.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// Sorties leave the base at night, and the forest and the lab are as dark as the night they left.
TEST(RaidNight, TheForestAndTheLabLieInTheNight) {
  // Has neither outer braces nor a comma at its ends, because it is joined behind a case's own
  // fields inside one record.
  constexpr std::string_view kSquad =
      R"("ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","lvl":4,"exp":"0.00"}],)"
      R"("guns":[{"gun":0,"own":"riley000","hp":95}])";
  struct Case {
    std::string record;
    std::string way;
    std::string scene;
  };
  for (const Case& test :
       {Case{R"("raid":true,"rdtm":14)", "tap raidButton\ntap forestButton\nuntil mapPanel 10", "OnlineRaid"},
        Case{R"("gle":2,"gl3":5,"rdtm":3)", "tap globalButton\ntap GlobalSaveScientist\nuntil attackButton 20",
             "OnlineLab"}}) {
    TempFolder folder;
    Playtest playtest({.dataFolder = folder.Path()});
    // Doubled braces come out as single ones, while the empty pairs take the case's fields, the
    // squad, the way and the scene.
    const Result<> entered = playtest.RunScript(
        fmt::format("base {{\"isd\":false,\"day\":12,\"rms\":4,{},{}}}\npref TutorH3 1\nenter OfflineHome\nuntil "
                    "peopleButton 10\n{}\nexpect scene == \"{}\"",
                    test.record, kSquad, test.way, test.scene));
    ASSERT_TRUE(entered) << entered.error();
    const auto skies = playtest.player.GetGame().CurrentScene().world.FindAll<Backdrop>();
    // Must stop the test on failure, as the checks below read the first backdrop.
    ASSERT_EQ(skies.size(), 1u) << test.scene;
    EXPECT_TRUE(skies.front()->isNight) << test.scene;
    EXPECT_EQ(skies.front()->daylight, 0) << test.scene;
  }
}

}  // namespace
}  // namespace dunmere
