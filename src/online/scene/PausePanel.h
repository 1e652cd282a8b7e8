#pragma once

#include "online/scene/GameSpeed.h"
#include "online/scene/QuestionPanel.h"
#include "online/scene/SceneFrame.h"
#include "shell/Volumes.h"

namespace dunmere {

/// What a scene gives its pause: how it saves, quits and starts over. A way that it leaves empty is not offered.
struct SceneOperations {
  /// What closing the window saves.
  std::function<void()> save;
  /// The answer to the quit question: the scene leaves as it leaves, saving first or not, or ending what it is at.
  std::function<void()> quit;
  /// Whether the quit is offered at this moment.
  std::function<bool()> canQuit = [] { return true; };
  /// Starts the game again from nothing; the player is asked first. `closePause` lets time run again, for a way out
  /// that waits for nothing.
  std::function<void(ui::Action closePause)> reset;
  /// The code of the question before quitting.
  std::function<std::string()> quitQuestion = [] { return "quitask"; };
  /// Plays the scene's tutorial again, if it has one.
  ui::Action tutorialRestart;
};

/// The pause, with the volumes and the scene's ways out.
class PausePanel : public ui::Panel {
 public:
  PausePanel(SceneFrame& scene, GameSpeed& speed);

  SceneOperations operations;

  void PauseOpen();
  /// The game always goes on at speed 1.
  void PauseClose();
  /// Saves what the scene saves then.
  void OnWindowClose();

 protected:
  ui::Nodes Layout() override;

 private:
  void TutorialRestart();
  void QuitOpen();
  void QuitYes();
  void ResetProgress();

  GameSpeed& speed_;
  Volumes volumes_;
  QuestionPanel quitPanel_;
  QuestionPanel resetaskPanel_;
};

}  // namespace dunmere
