/*
 * Declares the panel for choosing a road, which calls goBack_ when it is closed without a ride so
 * that its opener can return.
 */
#pragma once

#include "online/scene/SceneContext.h"

namespace dunmere {

/// Tonight's three roads.
class RidePanel : public ui::Panel {
 public:
  RidePanel(SceneContext& scene, ui::Action goBack)
      : Panel(scene.canvas, "ridePanel"), scene_(scene), goBack_(std::move(goBack)) {}

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes RoadCard(int rideID);
  void GoToRide(int rideID);
  void CloseRide();

  SceneContext& scene_;
  ui::Action goBack_;
};

}  // namespace dunmere
