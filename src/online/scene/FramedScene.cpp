#include "online/scene/FramedScene.h"

#include "ui/Ui.h"

namespace dunmere {

FramedScene::FramedScene(Carrier& carrier, std::unique_ptr<SceneFrame> frame)
    : Scene(carrier.engine), frame_(std::move(frame)), frame(*frame_), speed(carrier.engine), pause(*frame_, speed) {}

ui::Button FramedScene::SpeedButton() {
  ui::Button button("speedButton", ui::Label("×" + std::to_string(speed.Chosen())).Heading().Centred().OneLine(),
                    [this] { speed.ChangeSpeed(); });
  if (speed.Chosen() > 1) button.Primary();
  return button.Sized(ui::kControlHeight, ui::kControlHeight).Pad(4);
}

ui::Button FramedScene::PauseButton() {
  return ui::IconButton("PauseOpen", "ui/pause", [this] { pause.PauseOpen(); });
}

void FramedScene::Update() {
  frame.Update();
  Scene::Update();
  speed.Update();
}

void FramedScene::OnBack() {
  if (!frame.canvas.HasModal()) pause.PauseOpen();
}

}  // namespace dunmere
