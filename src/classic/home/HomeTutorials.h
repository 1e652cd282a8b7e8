#pragma once

#include "classic/home/HomeRecord.h"
#include "online/scene/FramedScene.h"
#include "ui/overlays/TutorialOverlay.h"

namespace dunmere::classic {

/// The classic home's two tutorials: the first wave, which waits for it, and the first night.
class HomeTutorials {
 public:
  HomeTutorials(FramedScene& scene, HomeRecord& home) : scene_(scene), home_(home), tutorial_(scene.frame.canvas) {}

  /// On the first day, once for the day and once for the night.
  void TutorialCheck();
  /// The present phase's tutorial. Time stands still for the day's until it ends or is skipped.
  void TutorialStart();

 private:
  const char* SeenKey() const { return home_.record.isDay ? "TutorT1" : "TutorT2"; }

  FramedScene& scene_;
  HomeRecord& home_;
  ui::TutorialOverlay tutorial_;
};

}  // namespace dunmere::classic
