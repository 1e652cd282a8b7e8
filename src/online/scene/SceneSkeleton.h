#pragma once

#include "online/scene/PausePanel.h"
#include "online/scene/ending/GameOverPanel.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// What surrounds the play of every scene with a fight in it: speed, pause and game over.
class SceneSkeleton : public OnlineScene {
 public:
  SceneSkeleton(Carrier& carrier, PauseOptions options);

  GameSpeed speed;
  PausePanel pause;
  GameOverPanel gameOver;

  /// For the scene's own corner of the screen.
  ui::Button SpeedButton();
  ui::Button PauseButton();

  void Update() override;
  void OnBack() override;
  void OnWindowClose() override { pause.OnWindowClose(); }
};

}  // namespace dunmere
