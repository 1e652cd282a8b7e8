/*
 * Adds the speed and pause controls to a fight scene, and steps the speed after the base scene's
 * own update.
 */
#include "online/scene/SceneSkeleton.h"

#include "ui/Ui.h"

namespace dunmere {

SceneSkeleton::SceneSkeleton(Carrier& carrier, PauseOptions options)
    : OnlineScene(carrier), speed(carrier.engine), pause(context, speed, std::move(options)), gameOver(context) {}

ui::Button SceneSkeleton::SpeedButton() {
  ui::Button button("speedButton", ui::Label("×" + std::to_string(speed.Chosen())).Heading().Centred().OneLine(),
                    [this] { speed.ChangeSpeed(); });
  // At ×1 the button stays plain; ×2 or more highlights it.
  if (speed.Chosen() > 1) button.Primary();
  return button.Sized(ui::kControlHeight, ui::kControlHeight).Pad(4);
}

ui::Button SceneSkeleton::PauseButton() {
  return ui::IconButton("PauseOpen", "ui/pause", [this] { pause.PauseOpen(); });
}

void SceneSkeleton::Update() {
  OnlineScene::Update();
  speed.Update();
}

void SceneSkeleton::OnBack() {
  // While a modal is open this does nothing, so that pause does not open over another dialog.
  if (!context.canvas.HasModal()) pause.PauseOpen();
}

}  // namespace dunmere
