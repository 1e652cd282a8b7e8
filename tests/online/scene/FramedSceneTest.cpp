#include <gtest/gtest.h>

#include "online/scene/FramedScene.h"
#include "support/SandboxedGame.h"
#include "ui/widgets/Button.h"

namespace dunmere {
namespace {

/// A scene that keeps no base record, with a pause whose ways out it gives itself, as the classic game and the
/// battle have them.
class FramedSceneTest : public SandboxedGame {
 protected:
  void Open(SceneOperations operations) {
    scene.emplace(carrier, std::make_unique<SceneFrame>(carrier));
    scene->pause.operations = std::move(operations);
    scene->pause.PauseOpen();
    canvas.Update();
  }

  ui::Button* ButtonNamed(std::string_view name) {
    auto* button = dynamic_cast<ui::Button*>(canvas.Find(name));
    return button && button->style.isVisible ? button : nullptr;
  }

  std::optional<FramedScene> scene;
};

TEST_F(FramedSceneTest, AQuitAndASaveOfTheScenesOwnComeFromThePause) {
  std::vector<std::string> done;
  Open({.save = [&] { done.push_back("save"); }, .quit = [&] { done.push_back("quit"); }});
  EXPECT_EQ(engine.time.scale, 0);
  scene->OnWindowClose();
  ASSERT_NE(ButtonNamed("QuitOpen"), nullptr);
  EXPECT_EQ(ButtonNamed("ResetProgress"), nullptr);
  ButtonNamed("QuitOpen")->Click();
  canvas.Update();
  ButtonNamed("QuitYes")->Click();
  EXPECT_EQ(done, (std::vector<std::string>{"save", "quit"}));
  // Whoever quits goes on at speed 1.
  EXPECT_EQ(engine.time.scale, 1);
}

TEST_F(FramedSceneTest, ASceneWithoutAWayOutOffersNone) {
  Open({});
  EXPECT_EQ(ButtonNamed("QuitOpen"), nullptr);
  EXPECT_NE(ButtonNamed("PauseClose"), nullptr);
  scene->OnWindowClose();
  ButtonNamed("PauseClose")->Click();
  EXPECT_EQ(engine.time.scale, 1);
}

}  // namespace
}  // namespace dunmere
