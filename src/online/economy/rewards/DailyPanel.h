/*
 * Declares the panel for the daily chain. It keeps references to the scene and to a LootPanel
 * owned elsewhere, so both must outlive it.
 */
#pragma once

#include "online/economy/rewards/LootPanel.h"

namespace dunmere {

/// The chain of five boxes, one a day.
class DailyPanel : public ui::Panel {
 public:
  DailyPanel(SceneContext& scene, LootPanel& loot) : Panel(scene.canvas, "dailyPanel"), scene_(scene), loot_(loot) {}

  void OpenDaily();
  bool IsDue() const;

 protected:
  ui::Nodes Layout() override;

 private:
  void GetDaily();
  ui::Nodes Slot(int slot);
  ui::Nodes Status(int slot) const;

  SceneContext& scene_;
  LootPanel& loot_;
  bool wasDueWhenOpened_ = false;
};

}  // namespace dunmere
