#pragma once

#include "data/classic/KVMRXML.h"
#include "online/scene/FramedScene.h"

namespace dunmere::classic {

/// The home's stock along the top, and in the top right corner the day with the wave's bar and the speed, or the
/// night with the free hands and the next day.
class HomeHud : public ui::Panel {
 public:
  /// A button of the night's panels, under the stock; by day they rest, disabled.
  struct NightButton {
    std::string name;
    std::string icon;
    std::string caption;
    ui::Action open;
  };

  HomeHud(FramedScene& scene, const KVMRXML& record);

  /// The wave's zombies that have fallen, and the wave's size.
  int waveProgress = 0;
  int waveTotal = 0;
  ui::Action nextDay;
  std::vector<NightButton> nightButtons;
  /// The night's supply drop, while it is on offer.
  std::function<bool()> isAwardOffered;
  ui::Action awardOpen;

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Box Stock() const;
  ui::Box NightButtons() const;
  ui::Nodes DayCorner();
  ui::Nodes NightCorner();

  FramedScene& scene_;
  const KVMRXML& record_;
};

}  // namespace dunmere::classic
