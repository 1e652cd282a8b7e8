#pragma once

#include "online/home/HomeContext.h"

namespace dunmere {

/// Asks whether a defence is to be repaired at its price.
class RepairAskPanel : public ui::Panel {
 public:
  explicit RepairAskPanel(HomeContext& home) : Panel(home.scene.canvas, "repairaskPanel"), home_(home) {}

  void RepairFence(Handle<OnlineFence> fence);

 protected:
  ui::Nodes Layout() override;

 private:
  void RepairYes();

  HomeContext& home_;
  Handle<OnlineFence> fence_;
};

}  // namespace dunmere
