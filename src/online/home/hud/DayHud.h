#pragma once

#include "online/scene/SceneSkeleton.h"
#include "ui/widgets/Label.h"

namespace dunmere {

/// The day counter, the wave's bar, and the controls of time at the top right.
class DayHud : public ui::Panel {
 public:
  DayHud(SceneSkeleton& scene, ui::Action nextDay);

  /// The wave's zombies that have died.
  int waveProgress = 0;

  void ShowDay(int day, int waveTotal);
  void ShowNight(int day);
  /// Shows or hides the night's counter and the next-day button.
  void HideInterface(bool isShown);

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes DayLayout();
  ui::Nodes NightLayout();
  ui::Label DaysText() const;

  SceneSkeleton& scene_;
  ui::Action nextDay_;
  int day_ = 0;
  int waveTotal_ = 0;
  bool isNight_ = false;
  bool isShown_ = true;
};

}  // namespace dunmere
