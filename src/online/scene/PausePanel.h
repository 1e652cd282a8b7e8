#pragma once

#include "online/scene/GameSpeed.h"
#include "online/scene/QuestionPanel.h"
#include "online/scene/SceneContext.h"
#include "shell/Volumes.h"

namespace dunmere {

/// How one scene's pause differs from another's.
struct PauseOptions {
  /// Whether leaving for the main menu, or closing the window, saves at this moment.
  std::function<bool()> savesOnQuit = [] { return true; };
  /// The code of the question before quitting.
  std::function<std::string()> quitQuestion = [] { return "quitask"; };
  /// Plays the scene's tutorial again, if it has one.
  ui::Action tutorialRestart;
  bool offersReset = false;
};

/// The pause, with the volumes and the ways out of the game.
class PausePanel : public ui::Panel {
 public:
  PausePanel(SceneContext& scene, GameSpeed& speed, PauseOptions options);

  void PauseOpen();
  /// The game always goes on at speed 1.
  void PauseClose();
  /// Saves what quitting would.
  void OnWindowClose();

 protected:
  ui::Nodes Layout() override;

 private:
  void TutorialRestart();
  void QuitOpen();
  void QuitYes();
  void ResetProgress();
  void ResetProgressYesOffline();
  void ResetProgressYesOnline();
  void LeaveUnsaved();

  SceneContext& scene_;
  GameSpeed& speed_;
  PauseOptions options_;
  Volumes volumes_;
  QuestionPanel quitPanel_;
  QuestionPanel resetaskPanel_;
};

}  // namespace dunmere
