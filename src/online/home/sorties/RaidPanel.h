#pragma once

#include "online/home/HomeContext.h"

namespace dunmere {

/// The choice between a raid in the forest and a trip into the city.
class RaidPanel : public ui::Panel {
 public:
  explicit RaidPanel(HomeContext& home);

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes ForestCard();
  ui::Nodes CityCard();
  std::string_view CityObstacle() const;
  void RaidForest();
  void RaidCity();

  SceneContext& scene_;
};

}  // namespace dunmere
