/*
 * Plays the home tutorials in a scripted game and checks where their card and frame stand. The
 * fixture's tests read the widget rectangles at each stage, compare the card with its targets and
 * then press the button for the next stage. The last test leaves the geometry to the game's own
 * audit and repeats it over window sizes and languages.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Playtest.h"
#include "core/Json.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// A widget's rectangle in whole units, with its position at the corner where x and y are smallest.
struct Box {
  int x, y, width, height;
  bool Overlaps(const Box& other) const {
    // The comparisons are strict, so boxes that only share an edge do not overlap: one at x 0 with
    // width 10 and one at x 10 give 10 < 10, which is false.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
};

/// Steps through a home tutorial, and checks at each stage that the card leaves what the stage points at in sight.
class TutorialPlace : public testing::Test {
 protected:
  void Play(std::string_view script) {
    const Result<> played = playtest.RunScript(script);
    ASSERT_TRUE(played) << played.error();
  }

  std::optional<Box> Find(const Json& widgets, std::string_view name) const {
    // The first widget with the name wins. A missing one gives nullopt, so the caller can report
    // it by name instead of reading an empty rectangle.
    for (const Json& widget : widgets) {
      if (widget["name"] == name) {
        const Json& rect = widget["rect"];
        return Box{rect[0], rect[1], rect[2], rect[3]};
      }
    }
    return std::nullopt;
  }

  /// Where the "next" button stood at each stage.
  std::vector<Box> WalkStages(const std::vector<std::vector<std::string>>& targets) {
    // The outer list has one entry per stage, and an empty entry is a stage whose card is only
    // checked to exist. If a card is missing the walk stops there, so the result can be shorter
    // than the list.
    std::vector<Box> nexts;
    for (int stage = 0; stage < std::ssize(targets); ++stage) {
      // The widgets are read again at every stage, since the press at the end of the loop changes
      // what is on screen.
      const Result<Json> widgets = ParseJson(playtest.Run("ui").value());
      const std::optional<Box> card = Find(*widgets, fmt::format("tutorialStage{}", stage));
      EXPECT_TRUE(card) << "stage " << stage;
      if (!card) return nexts;
      for (const std::string& target : targets[stage]) {
        const std::optional<Box> pointed = Find(*widgets, target);
        EXPECT_TRUE(pointed) << target;
        EXPECT_FALSE(pointed && card->Overlaps(*pointed)) << "stage " << stage << " covers " << target;
      }
      // The place is noted before the press. The wait afterwards gives the next card a second to
      // settle before it is measured.
      nexts.push_back(*Find(*widgets, "TutorialNext"));
      Play("tap TutorialNext\nwait 1");
    }
    return nexts;
  }

  static int Moves(const std::vector<Box>& nexts) {
    int moves = 0;
    // Only a change of height counts: y values of 500, 500, 300, 300 make one move. Fewer than two
    // places make none.
    for (size_t i = 1; i < nexts.size(); ++i) moves += nexts[i].y != nexts[i - 1].y;
    return moves;
  }

  // The folder is declared before the playtest because members are built in that order and the
  // playtest needs its path. It is also destroyed after it.
  TempFolder folder;
  Playtest playtest{{.dataFolder = folder.Path(), .size = {1280, 720}}};
};

TEST_F(TutorialPlace, DayCardMovesOnlyForTheDragAndNeverCoversItsTarget) {
  Play("pref Lang \"EN\"\nenter OfflineHome\nuntil tutorialText 1");
  // Stages 0 and 2 have no target to keep clear.
  const std::vector<Box> nexts = WalkStages({{}, {"bulletsText"}, {}, {"speedButton"}});
  EXPECT_EQ(Moves(nexts), 1);
}

TEST_F(TutorialPlace, NightCardStaysPutThroughEveryStage) {
  Play("pref Lang \"EN\"\nbase {\"isd\":false}\nenter OfflineHome\nuntil tutorialText 3");
  const std::vector<Box> nexts = WalkStages({{"foodText", "waterText"},
                                             {"buildButton"},
                                             {"peopleButton"},
                                             {"changeButton"},
                                             {"dailyButton"},
                                             {"nextdayButton"}});
  EXPECT_EQ(Moves(nexts), 0);
}

/// Each stage of the three tutorials, read by `audit`: the card covers nothing of the interface and the frame holds its
/// target whole inside the window, at every size, in a language of short words and one of long ones.
TEST(TutorialStages, LeaveTheInterfaceInSightAndFrameTheirTargetsWhole) {
  // The stage count has to match the game, because the loop presses the button exactly that often.
  // The later tutorials set prefs and a base before entering the home.
  const struct {
    const char* name;
    const char* start;
    int stages;
  } tutorials[] = {
      {"day", "enter OfflineHome\nuntil tutorialText 5", 4},
      {"night", "pref TutorH1 1\nbase {\"isd\":false}\nenter OfflineHome\nuntil tutorialText 5", 6},
      {"raid",
       "pref TutorH1 1\npref TutorH2 1\nbase {\"isd\":false,\"day\":3,\"rdtm\":14,\"raid\":true}\n"
       "enter OfflineHome\nuntil raidButton 10\ntap raidButton\ntap forestButton\nuntil tutorialText 10",
       6},
  };
  // The last size is taller than it is wide. Five sizes, two languages and 16 stages make 160
  // audits.
  for (const Vec2 size : {Vec2{1024, 768}, Vec2{1360, 765}, Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{1080, 1600}}) {
    for (const char* language : {"EN", "RU"}) {
      for (const auto& tutorial : tutorials) {
        // A new folder and game for every combination keep prefs and saved bases of one run out of
        // the next.
        TempFolder folder;
        Playtest playtest{{.dataFolder = folder.Path(), .size = size}};
        const Result<> started = playtest.RunScript(fmt::format("pref Lang \"{}\"\n{}", language, tutorial.start));
        ASSERT_TRUE(started) << started.error();
        for (int stage = 0; stage < tutorial.stages; ++stage) {
          SCOPED_TRACE(fmt::format("{} stage {} in {} at {}x{}", tutorial.name, stage, language, size.x, size.y));
          // The wait comes first so that the audit sees a card at rest, and the press comes last
          // to open the stage for the next turn of the loop.
          const Result<> read = playtest.RunScript("wait 1\nexpect audit == []\ntap TutorialNext");
          ASSERT_TRUE(read) << read.error();
        }
      }
    }
  }
}

}  // namespace
}  // namespace dunmere
