/*
 * Lays out one row per task from what RewardRules reads in the record, and turns a taken reward
 * into a loot box. The rules own levels and progress; the panel keeps no copy and asks TaskOf
 * again for each row. A press on a row's button goes through GetTask to the rules, and the stars
 * that come back go on to the loot panel.
 */
#include "online/economy/rewards/TasksPanel.h"

#include "online/economy/rewards/RewardRules.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

// Indexed by taskID - 1, so the order here is the order of the tasks: task 1 has the zombie, task
// 11 the trophy.
constexpr std::array<const char*, RewardRules::kTaskCount> kIcons = {
    "icons/zombie", "icons/sun", "icons/pen",  "icons/skull",  "icons/raid",  "icons/gunrepair",
    "icons/wanted", "icons/car", "icons/fuel", "icons/damage", "icons/trophy"};

}  // namespace

void TasksPanel::OpenTasks() {
  Open();
  for (int taskID = 1; taskID <= RewardRules::kTaskCount; ++taskID) {
    if (!RewardRules::TaskOf(scene_.kvmrjson, taskID).isComplete) continue;
    // Buttons are found by a position from 0, hence the - 1. The parent is the whole row, so more
    // than the button is brought into view.
    Find<Scroll>("tasksScroll")->Reveal(*Find("tasksButtons", taskID - 1)->Parent());
    return;
  }
}

void TasksPanel::GetTask(int taskID) {
  const std::optional<int> stars = RewardRules::GetTask(scene_.kvmrjson, taskID);
  // Without stars nothing was taken, and the panel stays open.
  if (!stars) return;
  Close();
  loot_.GetLootBox(*stars);
}

Nodes TasksPanel::Layout() {
  Nodes rows;
  for (int taskID = 1; taskID <= RewardRules::kTaskCount; ++taskID) rows.Add(TaskRow(taskID));
  return Dialog("taskstitle", CloseButton("CloseTasks", [this] { Close(); }),
                Scroll("tasksScroll", Grid(2, rows).Gap(12)))
      .Width(1800);
}

Nodes TasksPanel::TaskRow(int taskID) {
  const RewardRules::Task task = RewardRules::TaskOf(scene_.kvmrjson, taskID);
  // At the last step the button shows a check instead of a box, and the row is drawn as a well.
  const bool isFinished = task.level >= kTaskSteps;
  Button take("tasksButtons", Image(isFinished ? "ui/check" : "icons/lootbox", 68),
              [this, taskID] { GetTask(taskID); });
  if (task.isComplete) take.Animate(Pulse);
  return Row(Image(kIcons[taskID - 1], 88),
             Column(Label("tasksTitles", Tr(task.titleCode)).Bold().OneLine(),
                    Row(Bar("tasksSliders", static_cast<float>(task.progress), static_cast<float>(task.target)).Grow(),
                        Label("tasksCounters", std::to_string(task.progress) + "/" + std::to_string(task.target))
                            .Size(kSmallText)
                            .Right()
                            .OneLine()
                            .Width(130)))
                 .Gap(6)
                 .Grow(),
             Image("rewards/medal" + std::to_string(task.level), 84).Named("tasksLvls"),
             take.Primary().Sized(116, kControlHeight).Pad(0).Enabled(task.isComplete))
      .On(isFinished ? Surface::Well : Surface::Card)
      .Pad(16, 14);
}

}  // namespace dunmere
