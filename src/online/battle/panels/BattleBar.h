#pragma once

#include "online/scene/SceneSkeleton.h"

namespace dunmere {

/// The battle's bar: the battle stock, the pause, the hint and the start while the squad takes its covers, the
/// countdown, and the way to run once the fight is on.
class BattleBar : public ui::Panel {
 public:
  enum class Stage { Choosing, Placing, Coming, Fight, Over };

  explicit BattleBar(SceneSkeleton& scene) : Panel(scene.context.canvas, "topPanel", ui::Level::Hud), scene_(scene) {}

  ui::Action startBattle;
  ui::Action runaway;

  void SetStage(Stage stage);
  Stage GetStage() const { return stage_; }
  /// 3, 2, 1 and then 0, the start; below 0 nothing is counted.
  void ShowCount(int count);

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Counter() const;

  SceneSkeleton& scene_;
  Stage stage_ = Stage::Choosing;
  int count_ = -1;
};

}  // namespace dunmere
