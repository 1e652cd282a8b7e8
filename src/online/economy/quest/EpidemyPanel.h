#pragma once

#include <set>

#include "online/scene/SceneContext.h"

namespace dunmere {

/// The player ticks the penned zombies that are to carry the cure.
class EpidemyPanel : public ui::Panel {
 public:
  EpidemyPanel(SceneContext& scene, ui::Action refreshPens)
      : Panel(scene.canvas, "globalEpidemyPanel"), scene_(scene), refreshPens_(std::move(refreshPens)) {}

  void GlobalEpidemyOpen();

 protected:
  ui::Nodes Layout() override;

 private:
  void GlobalEpidemyChoose();
  void GlobalEpidemyChooseAll();
  ui::Nodes Zombies();

  SceneContext& scene_;
  ui::Action refreshPens_;
  std::set<std::string> chosenIds_;
};

}  // namespace dunmere
