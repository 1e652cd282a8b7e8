#pragma once

#include "online/scene/PausePanel.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// How the pause of one scene of the base record differs from another's.
struct PauseOptions {
  /// Whether leaving for the main menu, or closing the window, saves at this moment.
  std::function<bool()> savesOnQuit = [] { return true; };
  /// Whether the quit is offered at this moment.
  std::function<bool()> canQuit = [] { return true; };
  /// The code of the question before quitting.
  std::function<std::string()> quitQuestion = [] { return "quitask"; };
  /// Plays the scene's tutorial again, if it has one.
  ui::Action tutorialRestart;
  bool offersReset = false;
};

/// The pause's ways out for a scene of the base record: to the main menu, saving where `options` say so, and a reset
/// that starts the base anew.
SceneOperations RecordOperations(SceneContext& scene, PauseOptions options);

}  // namespace dunmere
