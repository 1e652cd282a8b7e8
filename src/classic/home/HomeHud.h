#pragma once

#include "data/classic/KVMRXML.h"
#include "online/scene/FramedScene.h"

namespace dunmere::classic {

/// The home's stock along the top, and in the top right corner the day with the wave's bar and the speed, or the
/// night with the free hands and the next day.
class HomeHud : public ui::Panel {
 public:
  HomeHud(FramedScene& scene, const KVMRXML& record);

  /// The wave's zombies that have fallen, and the wave's size.
  int waveProgress = 0;
  int waveTotal = 0;
  ui::Action nextDay;

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Box Stock() const;
  ui::Nodes DayCorner();
  ui::Nodes NightCorner();

  FramedScene& scene_;
  const KVMRXML& record_;
};

}  // namespace dunmere::classic
