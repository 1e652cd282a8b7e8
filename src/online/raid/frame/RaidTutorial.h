#pragma once

#include "online/scene/SceneSkeleton.h"
#include "ui/overlays/TutorialOverlay.h"

namespace dunmere {

/// Shows a first raid around: the map, its events, the house view and the way home.
class RaidTutorial {
 public:
  explicit RaidTutorial(SceneSkeleton& scene) : scene_(scene), tutorial_(scene.context.canvas) {}

  /// Only the first time that any map is shown.
  void TutorialCheck();
  void TutorialStart();
  void TutorialSkip() { tutorial_.Stop(); }

 private:
  SceneSkeleton& scene_;
  ui::TutorialOverlay tutorial_;
};

}  // namespace dunmere
