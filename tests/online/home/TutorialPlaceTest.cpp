#include <gtest/gtest.h>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Playtest.h"
#include "core/Json.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

struct Box {
  int x, y, width, height;
  bool Overlaps(const Box& other) const {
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
    std::vector<Box> nexts;
    for (int stage = 0; stage < std::ssize(targets); ++stage) {
      const Result<Json> widgets = ParseJson(playtest.Run("ui").value());
      const std::optional<Box> card = Find(*widgets, fmt::format("tutorialStage{}", stage));
      EXPECT_TRUE(card) << "stage " << stage;
      if (!card) return nexts;
      for (const std::string& target : targets[stage]) {
        const std::optional<Box> pointed = Find(*widgets, target);
        EXPECT_TRUE(pointed) << target;
        EXPECT_FALSE(pointed && card->Overlaps(*pointed)) << "stage " << stage << " covers " << target;
      }
      nexts.push_back(*Find(*widgets, "TutorialNext"));
      Play("tap TutorialNext\nwait 1");
    }
    return nexts;
  }

  static int Moves(const std::vector<Box>& nexts) {
    int moves = 0;
    for (size_t i = 1; i < nexts.size(); ++i) moves += nexts[i].y != nexts[i - 1].y;
    return moves;
  }

  TempFolder folder;
  Playtest playtest{{.dataFolder = folder.Path(), .size = {1280, 720}}};
};

TEST_F(TutorialPlace, DayCardMovesOnlyForTheDragAndNeverCoversItsTarget) {
  Play("pref Lang \"EN\"\nenter OfflineHome\nuntil tutorialText 1");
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

}  // namespace
}  // namespace dunmere
