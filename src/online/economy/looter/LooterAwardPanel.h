#pragma once

#include "online/items/Goods.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

class LooterAwardPanel : public ui::Panel {
 public:
  explicit LooterAwardPanel(SceneContext& scene) : Panel(scene.canvas, "zlooterawardPanel"), scene_(scene) {}

  /// Grants what the sack holds, and shows it.
  void ZLooterAward();

 protected:
  ui::Nodes Layout() override;

 private:
  SceneContext& scene_;
  std::vector<Goods> sack_;
};

}  // namespace dunmere
