#pragma once

#include "online/scene/SceneContext.h"

namespace dunmere {

/// The base's stock and its survivors, along the top left of the screen.
class TopBar : public ui::Panel {
 public:
  /// What it takes of the canvas, from the top left corner.
  static constexpr Vec2 kExtent{1480, 104};

  explicit TopBar(SceneContext& scene) : Panel(scene.canvas, "topBar", ui::Level::Hud), scene_(scene) {}

 protected:
  ui::Nodes Layout() override;

 private:
  SceneContext& scene_;
};

}  // namespace dunmere
