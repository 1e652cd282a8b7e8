/*
 * Drives OutingEnd against a fake scene that logs each step as text, so one comparison checks both
 * which steps ran and their order. A scene with survivors ends in a save, one without in the
 * question.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/outing/OutingEnd.h"

namespace dunmere {
namespace {

/// Writes down what the end asks of it, in order.
class FakeScene : public OutingScene {
 public:
  bool hasSurvivors = true;
  std::vector<std::string> steps;

  void MarkOver() override { steps.push_back("over"); }
  Settlement Settle(bool isWin) override {
    steps.push_back(isWin ? "settle won" : "settle lost");
    return {SettlementLine::Found(Item::Bullets, 3)};
  }
  void ShowResult(const Settlement& lines, bool) override {
    // Logging the number of lines shows that what Settle returned is what reaches the result.
    steps.push_back("result of " + std::to_string(lines.size()));
  }
  // Leaves no entry in the log, so the expected steps do not depend on when or how often it is
  // asked.
  bool HasSurvivors() const override { return hasSurvivors; }
  void EveryoneDied() override { steps.push_back("question"); }
  void Save() override { steps.push_back("save"); }
};

TEST(OutingEnd, EndsOnceInItsOrderAndNeverSavesABaseWithNobodyLeft) {
  struct Case {
    bool hasSurvivors;
    std::vector<std::string> steps;
  };
  for (const auto& [hasSurvivors, steps] : {Case{true, {"over", "settle won", "result of 1", "save"}},
                                            Case{false, {"over", "settle won", "result of 1", "question"}}}) {
    FakeScene scene;
    scene.hasSurvivors = hasSurvivors;
    OutingEnd end(scene);
    end.End(true);
    // The second end asks for the opposite result, so a "settle lost" in the log would give it
    // away.
    end.End(false);
    EXPECT_EQ(scene.steps, steps);
    EXPECT_TRUE(end.HasEnded());
  }
}

TEST(OutingEnd, EachOutingOfASceneEndsOnce) {
  FakeScene scene;
  OutingEnd end(scene);
  end.End(false);
  // Begin arms the same object again; without it the next End would add no steps.
  end.Begin();
  EXPECT_FALSE(end.HasEnded());
  end.End(true);
  end.End(true);
  EXPECT_EQ(scene.steps, (std::vector<std::string>{"over", "settle lost", "result of 1", "save", "over", "settle won",
                                                   "result of 1", "save"}));
}

}  // namespace
}  // namespace dunmere
