#pragma once

#include "online/home/placement/BannerPanel.h"
#include "online/home/placement/RepairAskPanel.h"

namespace dunmere {

/// Placement mode: the world stays in reach, so that survivors and defences can be dragged and repaired.
class PlacementPanel : public ui::Panel {
 public:
  explicit PlacementPanel(HomeContext& home);

  void OpenRepair();
  void CloseRepair();

 protected:
  ui::Nodes Layout() override;
  /// The camera cannot be dragged meanwhile, so it glides until all of the base is in view.
  void OnUpdate() override;

 private:
  /// The defences whose health bar, and repair button, are shown: where bars would overlap, only the most damaged
  /// defence of the cluster shows one, and after its repair the next one does.
  std::vector<OnlineFence*> ShownFences() const;
  ui::Nodes RepairCanvas(OnlineFence& fence);
  ui::Nodes BannerButton();

  HomeContext& home_;
  RepairAskPanel repairAsk_;
  BannerPanel banner_;
  std::vector<OnlineFence*> shown_;
};

}  // namespace dunmere
