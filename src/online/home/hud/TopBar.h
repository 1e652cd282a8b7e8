#pragma once

#include "online/items/Goods.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The base's stock and its survivors, along the top left of the screen.
class TopBar : public ui::Panel {
 public:
  /// What it takes of the canvas, from the top left corner.
  static constexpr Vec2 kExtent{1480, 104};

  explicit TopBar(SceneContext& scene) : Panel(scene.canvas, "topBar", ui::Level::Hud), scene_(scene) {}

  /// Goods that are in the record but not yet shown to the player, such as a prize still in its box. The counters
  /// leave them out.
  std::function<const Goods*()> unseen;

 protected:
  ui::Nodes Layout() override;

 private:
  int Shown(Item item) const;

  SceneContext& scene_;
};

}  // namespace dunmere
