#pragma once

#include "online/scene/SceneContext.h"

namespace dunmere {

/// Also of the feed list, which lies on top of it.
inline constexpr Vec2 kPenPanelSize{1500, 860};

/// Every zombie in the pens. The player picks one to feed.
class PenListPanel : public ui::Panel {
 public:
  using OnPick = std::function<void(const std::string& zombieID)>;

  PenListPanel(SceneContext& scene, OnPick onPick)
      : Panel(scene.canvas, "zombiesPanel"), scene_(scene), onPick_(std::move(onPick)) {}

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Zombies();

  SceneContext& scene_;
  OnPick onPick_;
};

}  // namespace dunmere
