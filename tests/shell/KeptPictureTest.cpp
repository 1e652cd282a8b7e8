#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Playtest.h"
#include "core/Json.h"
#include "support/DisplayDrivers.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// The window keeps its picture and draws again only what changed: in every scene, after some seconds of play, what
// it shows must be the whole picture of that moment, with nothing left over from before.
TEST(KeptPictureTest, ShowsWhatTheWholePictureShowsInEveryScene) {
  if (!kUsesDisplayDrivers) GTEST_SKIP() << "no display drivers under the sanitisers";
  TempFolder folder;
  Playtest playtest{{folder.Path(), {1280, 720}}};
  for (const char* scene : {"MM", "OfflineHome", "OfflineRaid", "OnlineLab", "MM"}) {
    const auto entered = playtest.Run(std::string("enter ") + scene);
    ASSERT_TRUE(entered) << scene << ": " << entered.error();
    for (int check = 0; check < 3; ++check) {
      const auto painted = playtest.Run("fill 1.5");
      ASSERT_TRUE(painted) << scene << ": " << painted.error();
      const Json fill = OrFatal(ParseJson(*painted));
      EXPECT_EQ(fill.at("stale"), 0) << scene << ", check " << check << ": " << *painted;
    }
  }
}

}  // namespace
}  // namespace dunmere
