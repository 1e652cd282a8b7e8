#pragma once

#include <memory>

#include "online/scene/PausePanel.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// A scene with the frame around its play, whatever record it keeps: the panels' frame, the speed and the pause,
/// whose ways out the scene gives in `pause.operations`.
class FramedScene : public Scene {
 public:
  FramedScene(Carrier& carrier, std::unique_ptr<SceneFrame> frame);

 private:
  std::unique_ptr<SceneFrame> frame_;

 public:
  SceneFrame& frame;
  GameSpeed speed;
  PausePanel pause;

  /// For the scene's own corner of the screen.
  ui::Button SpeedButton();
  ui::Button PauseButton();

  void Update() override;
  void OnBack() override;
  void OnWindowClose() override { pause.OnWindowClose(); }
};

}  // namespace dunmere
