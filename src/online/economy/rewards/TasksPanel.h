#pragma once

#include "online/economy/rewards/LootPanel.h"

namespace dunmere {

/// The eleven tasks, each with its medal.
class TasksPanel : public ui::Panel {
 public:
  TasksPanel(SceneContext& scene, LootPanel& loot) : Panel(scene.canvas, "tasksPanel"), scene_(scene), loot_(loot) {}

  /// With the first task that has a reward waiting in view.
  void OpenTasks();

 protected:
  ui::Nodes Layout() override;

 private:
  void GetTask(int taskID);
  ui::Nodes TaskRow(int taskID);

  SceneContext& scene_;
  LootPanel& loot_;
};

}  // namespace dunmere
