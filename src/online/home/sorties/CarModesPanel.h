#pragma once

#include "online/home/HomeContext.h"
#include "online/home/sorties/BattlePanel.h"
#include "online/home/sorties/RidePanel.h"

namespace dunmere {

/// What the car is good for beyond the city: a battle or a ride. Either panel takes this one's place until it closes.
class CarModesPanel : public ui::Panel {
 public:
  explicit CarModesPanel(HomeContext& home);

 protected:
  ui::Nodes Layout() override;

 private:
  void OpenBattle();
  void OpenRide();

  SceneContext& scene_;
  BattlePanel battle_{scene_, [this] { Open(); }};
  RidePanel ride_{scene_, [this] { Open(); }};
};

}  // namespace dunmere
