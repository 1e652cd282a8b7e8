#pragma once

#include "online/home/cycle/Forecast.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// Stands between the night and the next day, and warns of what the day would run short of.
class OraculPanel : public ui::Panel {
 public:
  OraculPanel(SceneContext& scene, ui::Action nextDay)
      : Panel(scene.canvas, "oraculPanel"), scene_(scene), nextDay_(std::move(nextDay)) {}

  /// With no shortfall, the day starts at once.
  void OraculCheck();

 protected:
  ui::Nodes Layout() override;

 private:
  void OraculYes();

  SceneContext& scene_;
  ui::Action nextDay_;
  Forecast forecast_;
};

}  // namespace dunmere
