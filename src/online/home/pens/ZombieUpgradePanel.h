#pragma once

#include "online/home/pens/FeedRules.h"
#include "online/scene/SceneContext.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// Shows a fed zombie gaining its levels. The record has them already.
class ZombieUpgradePanel : public ui::Panel {
 public:
  ZombieUpgradePanel(SceneContext& scene, ui::Action onClose)
      : Panel(scene.canvas, "zombieupgradePanel"), scene_(scene), onClose_(std::move(onClose)) {}

  void Show(const Meal& meal);

 protected:
  ui::Nodes Layout() override;

 private:
  Routine ZombieUpgrade();
  void CloseZombieUpgrade();
  std::string LevelText() const;
  ui::Box Portrait() const;

  SceneContext& scene_;
  ui::Action onClose_;
  int skin_ = 0;
  UpgradeBar bar_;
  bool isComplete_ = false;
  /// In real seconds; none before this meal's first new level.
  std::optional<float> levelledAt_;
};

}  // namespace dunmere
