#pragma once

#include "online/scene/SceneSkeleton.h"
#include "ui/overlays/TutorialOverlay.h"

namespace dunmere {

/// The tutorials of the first wave and of the first night.
class HomeTutorials {
 public:
  explicit HomeTutorials(SceneSkeleton& scene) : scene_(scene), tutorial_(scene.context.canvas) {}

  /// Starts the present phase's tutorial, on day 1 and only once.
  void TutorialCheck();
  /// Starts the present phase's tutorial. The wave waits for it.
  void TutorialStart();

 private:
  const char* SeenKey() const;

  SceneSkeleton& scene_;
  ui::TutorialOverlay tutorial_;
};

}  // namespace dunmere
